#include "LocaleSeparator.h"

#include "NumberText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>

namespace {

class LocaleWatcher : public QObject
{
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LocaleChange)
            DecimalSeparator = DecimalSeparatorOf(QLocale::system());
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

char DecimalSeparatorOf(const QLocale &locale)
{
    const QString separator = locale.decimalPoint();
    if (separator.isEmpty() || separator.front().unicode() > 0x7F)
        return '.';
    return static_cast<char>(separator.front().unicode());
}

void FollowLocaleDecimalSeparator()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    DecimalSeparator = DecimalSeparatorOf(QLocale::system());
    static QPointer<LocaleWatcher> watcher;
    if (!watcher) {
        watcher = new LocaleWatcher(application);
        application->installEventFilter(watcher);
    }
}
