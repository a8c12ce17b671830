// A small window that drags a file as a file manager does: press the mouse on it and move, and it
// starts a drag carrying the file's URL (text/uri-list), which the pointer then drops wherever the
// mouse is released. The real-window tests drop files on the program with it.
//
// usage: drag-file FILE   (the window is titled "drag-file source")
#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

namespace {

class DragSource : public QLabel
{
  public:
    explicit DragSource(QString path) : QLabel(path), path(std::move(path)) {}

  protected:
    void mousePressEvent(QMouseEvent *) override
    {
        auto *drag = new QDrag(this);
        auto *data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(path)});
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
    }

  private:
    QString path;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: drag-file FILE\n", stderr);
        return 2;
    }
    DragSource source(QString::fromLocal8Bit(argv[1]));
    source.setWindowTitle("drag-file source");
    source.resize(200, 100);
    source.show();
    return application.exec();
}
