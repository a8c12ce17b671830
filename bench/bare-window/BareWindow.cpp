/*
 * Builds a fixed window of plain Qt widgets at pixel positions. Small helpers make each kind of
 * control as a child of the window, so the window owns them, and the raw pointers in BareWindow
 * last only as long as it does. MakeBareWindow calls the helpers in stacking order, then joins the
 * two sliders to their edit boxes. No layout takes part, so resizing the window moves none of
 * them.
 */
#include "BareWindow.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

namespace {

const QColor Navy(0x00, 0x00, 0x80);
const QColor White(0xff, 0xff, 0xff);

// Qt tries the families in order. The size is in pixels, so the screen's dots per inch does not
// alter it.
QFont Face(const QStringList &families, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

QFont Kristen()
{
    return Face({"Kristen ITC", "Comic Neue", "Comic Sans MS"}, true);
}

void Place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(left, top, width, height);
}

QLabel *Heading(QWidget *window, const char *caption, int left, int top)
{
    auto *label = new QLabel(QString::fromLatin1(caption), window);
    label->setFont(Kristen());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, White);
    label->setPalette(palette);
    // Comes after the font is set, since the caption's size depends on it.
    label->adjustSize();
    label->move(left, top);
    return label;
}

QSlider *Slider(QWidget *window, int left, int top, int width, int lowest, int highest,
                int position)
{
    auto *slider = new QSlider(Qt::Horizontal, window);
    // The range goes before the value, as setValue clamps to it: 185 against the default 0 to 99
    // would become 99, and then 180 once the range was set.
    slider->setRange(lowest, highest);
    slider->setValue(position);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    slider->setPageStep(2);
    Place(slider, left, top, width, 45);
    return slider;
}

QPushButton *Button(QWidget *window, const char *caption, QColor colour, int left, int width)
{
    auto *button = new QPushButton(QString::fromLatin1(caption), window);
    button->setFont(Kristen());
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, colour);
    button->setPalette(palette);
    // The buttons share one row, so callers give only left and width.
    Place(button, left, 280, width, 25);
    return button;
}

QLineEdit *Edit(QWidget *window, int left, int top, int width)
{
    auto *edit = new QLineEdit(window);
    Place(edit, left, top, width, 21);
    return edit;
}

// The edit box below a slider shows where it stands, as the real window's handlers write it.
void Follow(QSlider *slider, QLineEdit *edit)
{
    // With edit as the context object the connection ends when either widget is destroyed, so the
    // lambda is not called with a dead pointer.
    QObject::connect(slider, &QSlider::valueChanged, edit,
                     [edit](int value) { edit->setText(QString::number(value)); });
}

} // namespace

BareWindow MakeBareWindow()
{
    BareWindow bare;
    bare.window = std::make_unique<QWidget>();
    QWidget &window = *bare.window;
    window.setWindowTitle(QStringLiteral("TORVALE"));
    window.setFont(Face({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}, false));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Navy);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.move(91, 93);
    window.resize(845, 639);

    // In creation order, so later controls lie above earlier ones as in the real window.
    QLabel *shoreHeading = Heading(&window, "Maximum Wave Height On Shore", 8, 552);
    QPalette caption = shoreHeading->palette();
    // The highlight colour shows only with the background fill turned on below, as a label
    // otherwise leaves its background to its parent.
    caption.setColor(QPalette::Window, caption.color(QPalette::Highlight));
    shoreHeading->setPalette(caption);
    shoreHeading->setAutoFillBackground(true);
    Heading(&window, "Maxiumum Wave Height at Sea", 472, 472);
    Heading(&window, "Swell Direction In Degrees", 480, 360);

    auto *picture = new QLabel(&window);
    // The picture is not scaled: one larger than the label loses its right and bottom edges.
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(QPixmap(QStringLiteral(":/picture.jpg")));
    Place(picture, 280, 16, 537, 249);

    bare.heightSlider = Slider(&window, 448, 488, 225, 0, 30, 0);
    bare.shoreEdit = Edit(&window, 56, 576, 81);
    Button(&window, "plot beach bearings", Navy, 416, 169);
    Button(&window, "clear", QColor(Qt::black), 608, 81);
    bare.directionSlider = Slider(&window, 424, 376, 273, 180, 300, 185);
    bare.directionEdit = Edit(&window, 512, 408, 97);
    bare.heightEdit = Edit(&window, 520, 520, 81);
    // Joined after the sliders have their starting positions, so both edit boxes stay empty until
    // a slider first moves.
    Follow(bare.directionSlider, bare.directionEdit);
    Follow(bare.heightSlider, bare.heightEdit);
    return bare;
}
