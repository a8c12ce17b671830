#include "FormSurface.h"

#include <QContextMenuEvent>
#include <QMenu>

// The chart's context menu, built afresh from its entries each time it opens.
void FormSurface::contextMenuEvent(QContextMenuEvent *event)
{
    if (!TakesPointerAt(event->pos()) || !input->Menu) {
        QWidget::contextMenuEvent(event);
        return;
    }
    const std::vector<ChartMenuEntry> entries = input->Menu();
    if (entries.empty()) {
        QWidget::contextMenuEvent(event);
        return;
    }
    event->accept();
    QMenu menu(this);
    std::vector<QAction *> actions;
    for (const ChartMenuEntry &entry : entries) {
        if (entry.text.empty()) {
            actions.push_back(menu.addSeparator());
            continue;
        }
        QAction *action = menu.addAction(QString::fromStdString(entry.text));
        action->setCheckable(entry.checkable);
        action->setChecked(entry.checked);
        action->setEnabled(entry.enabled);
        actions.push_back(action);
    }
    // The choice is carried out once the menu has closed, outside its event loop.
    const QAction *picked = menu.exec(event->globalPos());
    for (std::size_t i = 0; i < actions.size(); ++i)
        if (actions[i] == picked && entries[i].chosen)
            entries[i].chosen();
}
