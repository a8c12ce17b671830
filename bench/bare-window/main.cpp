// The start-up floor: the bare window on its own, until it is closed. The start-up bench times
// the real program against this one.
#include "BareWindow.h"

#include <QApplication>
#include <QLineEdit>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const BareWindow bare = MakeBareWindow();
    bare.window->show();
    bare.shoreEdit->setFocus();
    return application.exec();
}
