/*
 * Owner-drawn push button whose look depends on Style and whose action depends on CommandFlag. A
 * press either opens the button's item menu, when items were added, or marks the button down. The
 * release counts as a click only inside the button. A click raises Changed for command 9999, or
 * else goes with Index and CommandFlag to the dispatcher shared by every PanelButton, falling back
 * to a command message. SetMe sets the style and, for the toggle, page and picture styles, the
 * caption layout and colours.
 */
#include "controls/PanelButton.h"

#include "controls/ControlText.h"
#include "programs/CommandDispatch.h"
#include "ui/AppFont.h"
#include "ui/ControlMenus.h"
#include "ui/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int ChangedCommand = 9999;
constexpr int ToggleStyle = 77;
constexpr int FramedPictureStyle = 9;
constexpr int PageStyle = 201;
constexpr int PictureStyle = 202;

// One dispatcher for the whole program; setDispatcher replaces it for every button at once.
PanelButton::Dispatcher dispatcher;

QColor rgb(QRgb value)
{
    return QColor::fromRgb(value);
}

void line(QPainter &g, QRgb colour, int x1, int y1, int x2, int y2)
{
    g.setPen(rgb(colour));
    g.drawLine(x1, y1, x2, y2);
}

}

PanelButton::PanelButton(QWidget *parent, int index) : QWidget(parent), Index(index)
{
}

void PanelButton::setDispatcher(Dispatcher newDispatcher)
{
    dispatcher = std::move(newDispatcher);
}

void PanelButton::SetMe(const QString &caption, int command, int style)
{
    Caption = caption;
    CommandFlag = command;
    Style = style;
    // Page and picture buttons centre a size-11 caption one pixel down; the toggle style also
    // centres but keeps its offsets.
    if (style == PageStyle || style == PictureStyle)
        SetJustific(1, 11, 0, 1);
    if (style == ToggleStyle) {
        FontSize = 11;
        Justific = 1;
    }
    // These three styles share one colour set; style 0 keeps whatever colours it already had.
    if (style == ToggleStyle || style == PageStyle || style == PictureStyle) {
        BackColor = 0x352E43;
        BackColorDn = 0x202020;
        ForeColor = 0x000000;
        UpFrame = 0x2D8CBA;
        DnFrame = 0x000000;
    }
}

void PanelButton::SetJustific(int justific, int fontSize, int left, int top)
{
    Justific = justific;
    FontSize = fontSize;
    leftOffset = left;
    topOffset = top;
}

void PanelButton::SetCaption(const QString &text)
{
    Caption = text;
    PaintMe();
}

void PanelButton::SetValue(bool on, QRgb onBack, QRgb onFore)
{
    BackColorOn = onBack;
    ForeColorOn = onFore;
    Value = on;
    PaintMe();
}

void PanelButton::setBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
}

void PanelButton::AddMenuItem(const QString &text, bool tick, bool)
{
    Menu_Item.append(text);
    Menu_Check.append(tick);
    // The third argument is ignored, so every item starts enabled.
    Menu_Enabled.append(true);
    ++MenuItemsCount;
}

void PanelButton::setMenuItemEnabled(int position, bool enabled)
{
    // Hosts count positions from 0, but each is stored one place later to match the loop in
    // PopUp_Menu; an out-of-range position is ignored.
    if (position >= 0 && position + 1 < Menu_Enabled.size())
        Menu_Enabled[position + 1] = enabled;
}

void PanelButton::PaintMe()
{
    update();
}

void PanelButton::Clicked()
{
    // 9999 stays with the host through Changed. Other commands go to the shared dispatcher when
    // one is set, and otherwise straight to ParameterChange.
    if (CommandFlag == ChangedCommand)
        emit Changed();
    else if (dispatcher)
        dispatcher(Index, CommandFlag, 0, 0);
    else
        ParameterChange::SendCommandMessage(Index, CommandFlag, 0, 0);
}

QImage PanelButton::ChangeBrightnessAbsolute(const QImage &picture, double amount)
{
    // Converted to ARGB32 so each scan line can be read as QRgb values.
    QImage shifted = picture.convertToFormat(QImage::Format_ARGB32);
    const int delta = static_cast<int>(amount);
    for (int y = 0; y < shifted.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(shifted.scanLine(y));
        for (int x = 0; x < shifted.width(); ++x) {
            const QRgb p = row[x];
            // Each colour channel moves by the whole-number amount and is clamped: 250, 10, 100
            // shifted by 15 becomes 255, 25, 115. Alpha is kept.
            row[x] = qRgba(qBound(0, qRed(p) + delta, 255), qBound(0, qGreen(p) + delta, 255),
                           qBound(0, qBlue(p) + delta, 255), qAlpha(p));
        }
    }
    return shifted;
}

void PanelButton::paintFace(QPainter &g)
{
    const int w = width();
    const int h = height();
    const QFont f = AppFont::arial(FontSize);
    // Justific 0 puts the caption at the left edge; any other value centres it.
    const int c = Justific == 0 ? 0 : ControlText::centred(f, Caption, w);
    switch (Style) {
    case ToggleStyle:
        // The toggle style always uses the On colours and ignores Down and leftOffset; Value only
        // goes into the font choice.
        g.fillRect(0, 0, w, h, rgb(BackColorOn));
        g.setPen(rgb(ForeColorOn));
        g.drawRect(0, 0, w - 1, h - 1);
        ControlText::draw(g, AppFont::arial(FontSize, Value), ForeColorOn, c, FontSize, Caption);
        break;
    case 0:
        g.setPen(Qt::NoPen);
        if (!Down) {
            g.setBrush(rgb(Value ? BackColorOn : BackColor));
            g.drawRoundedRect(1, 1, w - 2, h - 2, 0.5, 0.5);
            ControlText::draw(g, f, Value ? ForeColorOn : ForeColor, c + leftOffset, topOffset + FontSize, Caption);
            // Light top and left edges over dark bottom and right ones look raised; the pressed
            // branch swaps them to look sunken.
            line(g, UpFrame, 1, 0, w - 1, 0);
            line(g, UpFrame, 0, 1, 0, h - 1);
            line(g, DnFrame, 1, h - 1, w - 1, h - 1);
            line(g, DnFrame, w - 1, 1, w - 1, h - 1);
        } else {
            g.setBrush(rgb(BackColorDn));
            g.drawRoundedRect(0, 0, w, h, 2, 2);
            line(g, DnFrame, 1, 0, w - 1, 0);
            line(g, DnFrame, 0, 1, 0, h - 1);
            line(g, UpFrame, 1, h - 1, w - 1, h - 1);
            line(g, UpFrame, w - 1, 1, w - 1, h - 1);
            // A pressed caption moves one pixel right and one pixel up.
            ControlText::draw(g, f, ForeColor, c + leftOffset + 1, topOffset + FontSize - 1, Caption);
        }
        break;
    case PageStyle:
    case PictureStyle: {
        QImage face(w, h, QImage::Format_ARGB32);
        face.fill(Qt::black);
        {
            QPainter p(&face);
            const bool page = Style == PageStyle;
            p.drawPixmap(0, 0, page ? Pictures::ButtSlvL() : Pictures::ButtSlvL18());
            // The right cap covers the last 10 pixels of the face.
            p.drawPixmap(w - 10, 0, page ? Pictures::ButtSlvR() : Pictures::ButtSlvR18());
        }
        // The face is brightened by 15, and a pressed face is then darkened by 30, ending 15 below
        // the pictures.
        face = ChangeBrightnessAbsolute(face, 15);
        if (Down)
            face = ChangeBrightnessAbsolute(face, -30);
        g.drawImage(0, 0, face);
        ControlText::draw(g, f, ForeColor, c, topOffset + FontSize, Caption);
        break;
    }
    case FramedPictureStyle:
        g.setBrush(Qt::NoBrush);
        g.setPen(Qt::black);
        // Half-pixel rectangles put each frame line on whole pixels: black outside, light grey
        // inside, with the picture 2 pixels in.
        g.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 1, 1);
        g.setPen(QColor(0xC0, 0xC0, 0xC0));
        g.drawRoundedRect(QRectF(1.5, 1.5, w - 3, h - 3), 1, 1);
        if (!BackG.isNull())
            g.drawImage(2, 2, BackG);
        break;
    default:
        break;
    }
}

void PanelButton::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    paintFace(g);
}

void PanelButton::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_opened)
        return;
    m_opened = true;
    // Only the first show resets Value and Down and raises OpenMe; later shows keep the state.
    Value = false;
    Down = false;
    emit OpenMe();
}

bool PanelButton::Event_MouseDown(int x, int y)
{
    // A button with menu items never goes down: it opens the menu and returns false, so its
    // release does not click.
    if (MenuItemsCount >= 1) {
        // With a direct connection, MenuStatus handlers run before the menu is built and can still
        // change the items.
        emit MenuStatus();
        PopUp_Menu(x, y);
        return false;
    }
    Down = true;
    PaintMe();
    return true;
}

void PanelButton::Event_MouseUp(int x, int y)
{
    Down = false;
    PaintMe();
    // The click counts on a release from x 1 and y 0 up to the width and height, edges included.
    if (x >= 1 && x <= width() && y >= 0 && y <= height())
        Clicked();
}

void PanelButton::PopUp_Menu(int x, int y)
{
    QMenu menu;
    for (int k = 1; k <= MenuItemsCount; ++k) {
        // Hosts put "-" between groups of entries.
        if (Menu_Item.value(k) == QLatin1String("-")) {
            menu.addSeparator();
            continue;
        }
        QAction *item = menu.addAction(Menu_Item.value(k));
        // The stored position is reported by PopMenu minus one, so hosts see positions from 0,
        // with separators counted.
        item->setData(k);
        item->setEnabled(Menu_Enabled.value(k, true));
        if (Menu_Check.value(k)) {
            item->setCheckable(true);
            item->setChecked(true);
        }
    }
    const QPoint mouse = QCursor::pos();
    // Cursor minus the press offset gives the button's screen corner, so adding the height opens
    // the menu at its bottom-left.
    QAction *chosen = ControlMenus::exec(menu, QPoint(mouse.x() - x, mouse.y() + height() - y));
    if (chosen)
        emit PopMenu(chosen->data().toInt() - 1);
}

void PanelButton::mousePressEvent(QMouseEvent *event)
{
    // The release is handled only when the press returned true.
    m_tracking = Event_MouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}

void PanelButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_tracking)
        Event_MouseUp(event->position().toPoint().x(), event->position().toPoint().y());
    m_tracking = false;
}
