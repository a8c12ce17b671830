/*
 * Registers a Qt accessibility factory whose interface answers a description query by calling the
 * surface's own callback at that moment.
 */
#include "SurfaceAccessible.h"

#include "FormSurface.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class SurfaceAccessible : public QAccessibleWidget
{
  public:
    explicit SurfaceAccessible(FormSurface *surface) : QAccessibleWidget(surface) {}

    QString text(QAccessible::Text kind) const override
    {
        const auto *surface = static_cast<const FormSurface *>(widget());
        // Other kinds of text, and surfaces with no callback set, get the standard widget answer.
        if (kind == QAccessible::Description && surface->Description)
            return surface->Description();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *SurfaceFactory(const QString &, QObject *object)
{
    if (auto *surface = dynamic_cast<FormSurface *>(object))
        return new SurfaceAccessible(surface);
    // Null leaves other objects to Qt's remaining factories.
    return nullptr;
}

} // namespace

void DescribeSurfacesOnRequest()
{
    // A static's initialiser runs once, so later calls add no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(SurfaceFactory);
        return true;
    }();
    (void)installed;
}
