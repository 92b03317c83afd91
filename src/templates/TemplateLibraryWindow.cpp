/*
 * Keeps one window per template family, created on demand. Each is tracked by a QPointer in a
 * static array, so a deleted window is rebuilt by the next instance() call. The constructor wires
 * the buttons and the grid to a TemplateLibrary, which holds the templates and loads, edits and
 * applies them. After every change, refreshGrid sets the row count and hides the grid when it is
 * empty. A template is applied by SEND or, with Auto Send ticked, on each grid selection; both go
 * through applySelected, which ignores a hidden grid.
 */
#include "templates/TemplateLibraryWindow.h"

#include "banks/panels/GridSettings.h"
#include "banks/panels/ProgramListGrid.h"
#include "controls/ControlText.h"
#include "controls/PanelButton.h"
#include "files/FileDialogs.h"
#include "ui/AppFont.h"
#include "ui/KeyPianoInput.h"
#include "ui/Pictures.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>

#include <array>

namespace {

constexpr int ButtonCommand = 9999;
constexpr int ButtonStyle = 202;
constexpr int BackgroundStep = 70;
constexpr int WideBackground = 1600;
constexpr int BackgroundBand = 74;
constexpr QRgb LabelColour = 0xFFFFFF;

using Family = TemplateLibrary::Family;

std::array<QPointer<TemplateLibraryWindow>, 3> &windows()
{
    // The array is created on first use and indexed by the family's underlying value.
    static std::array<QPointer<TemplateLibraryWindow>, 3> all;
    return all;
}

QPointer<TemplateLibraryWindow> &slot(Family family)
{
    return windows()[static_cast<std::size_t>(family)];
}

GridSettings gridSettings(Family family)
{
    switch (family) {
    case Family::Filter: return GridSettings::filterTemplates();
    case Family::Arp: return GridSettings::arpTemplates();
    // Sequencer breaks out to the trailing return so that every path returns settings.
    case Family::Sequencer: break;
    }
    return GridSettings::seqTemplates();
}

// The filter and arp libraries float over the editor; the sequencer
// library is a document window of its own.
Qt::WindowFlags windowKind(Family family)
{
    const Qt::WindowFlags kind = family == Family::Sequencer ? Qt::Window : Qt::Tool;
    return kind | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
}

int checkBoxLeft(Family family)
{
    switch (family) {
    case Family::Filter: return 329;
    case Family::Arp: return 331;
    case Family::Sequencer: break;
    }
    return 333;
}

PanelButton *button(QWidget *parent, const QString &caption, QRect bounds, const QString &helpTag)
{
    auto *but = new PanelButton(parent);
    but->setBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    // The caption and style are set at once, because these buttons have no OpenMe step.
    but->SetMe(caption, ButtonCommand, ButtonStyle);
    but->setToolTip(helpTag);
    return but;
}

}

TemplateLibraryWindow *TemplateLibraryWindow::instance(Family family)
{
    QPointer<TemplateLibraryWindow> &window = slot(family);
    // The QPointer clears itself when its window is deleted, so a closed and deleted window is
    // built again here.
    if (!window)
        window = new TemplateLibraryWindow(family);
    return window;
}

TemplateLibraryWindow *TemplateLibraryWindow::existing(Family family)
{
    // This never creates a window; it is null when none exists.
    return slot(family).data();
}

TemplateLibraryWindow::TemplateLibraryWindow(Family family)
    : QWidget(nullptr, windowKind(family))
    , m_library(family)
{
    setWindowTitle(m_library.title());
    resize(414, 314);
    setMinimumSize(414, 100);
    setMaximumSize(32000, 32000);

    ButAdd = button(this, QStringLiteral("ADD"), {86, 2, 78, 18}, m_library.addHelpTag());
    ButLoad = button(this, QStringLiteral("LOAD FROM..."), {6, 2, 78, 18}, QStringLiteral("Load to Templates"));
    ButSave = button(this, QStringLiteral("SAVE"), {246, 2, 78, 18}, QStringLiteral("Save Templates"));
    ButEdit = button(this, QStringLiteral("EDIT"), {166, 2, 78, 18}, QString());
    Grid = new ProgramListGrid(gridSettings(family), this);
    Grid->setGeometry(6, 32, 321, 244);
    // The grid stays hidden until refreshGrid finds templates.
    Grid->hide();
    ButSend = button(this, QStringLiteral("SEND"), {339, 258, 63, 18}, QString());
    CheckAuto = new QCheckBox(this);
    CheckAuto->setGeometry(checkBoxLeft(family), 4, 15, 15);
    CheckAuto->setFont(AppFont::systemFont(14));

    const QStringList loadRows = m_library.loadMenuRows();
    for (int row = 0; row < loadRows.size(); ++row) {
        ButLoad->AddMenuItem(loadRows[row], false);
        // Each load menu row is enabled or disabled as the library reports for that row.
        ButLoad->setMenuItemEnabled(row, m_library.loadMenuRowEnabled(row));
    }
    for (const QString &row : TemplateLibrary::editMenuRows())
        ButEdit->AddMenuItem(row, false);

    Grid->setCaptions([this](int row, int column) { return m_library.caption(row, column); });
    connect(ButAdd, &PanelButton::Changed, this, &TemplateLibraryWindow::ButAdd_Changed);
    connect(ButLoad, &PanelButton::PopMenu, this, &TemplateLibraryWindow::ButLoad_PopMenu);
    connect(ButSave, &PanelButton::Changed, this, &TemplateLibraryWindow::ButSave_Changed);
    connect(ButEdit, &PanelButton::PopMenu, this, &TemplateLibraryWindow::ButEdit_PopMenu);
    connect(ButSend, &PanelButton::Changed, this, &TemplateLibraryWindow::ButSend_Changed);
    connect(CheckAuto, &QCheckBox::toggled, this, &TemplateLibraryWindow::CheckAuto_Action);
    connect(Grid, &ProgramListGrid::ValueChanged, this, &TemplateLibraryWindow::Grid_ValueChanged);

    // The automatic file is loaded before the first refresh, so the grid opens showing its
    // templates.
    m_library.loadAutomaticFile();
    refreshGrid();
}

void TemplateLibraryWindow::refreshGrid()
{
    const int count = m_library.count();
    Grid->setRows(count);
    // With no templates the grid is hidden, which turns Copy and SEND into no-ops.
    Grid->setVisible(count >= 1);
    Grid->update();
}

void TemplateLibraryWindow::ButAdd_Changed()
{
    m_library.addEditBuffer();
    refreshGrid();
}

void TemplateLibraryWindow::ButLoad_PopMenu(int row)
{
    // The from-file row opens a file dialog, and every other row loads through the library. The
    // grid is refreshed either way.
    if (row == TemplateLibrary::FromFileRow)
        FileDialogs::F_LOAD(m_library.fileTypeCode(), QString(), 0);
    else
        m_library.loadMenuRow(row);
    refreshGrid();
}

void TemplateLibraryWindow::ButSave_Changed()
{
    FileDialogs::F_SAVE(m_library.fileTypeCode(), QString());
}

void TemplateLibraryWindow::ButEdit_PopMenu(int row)
{
    switch (row) {
    case TemplateLibrary::CopyRow:
        // Copy needs a visible grid, and a failed copy or paste returns without a refresh.
        if (Grid->isHidden() || !m_library.copy(Grid->Row()))
            return;
        break;
    case TemplateLibrary::PasteRow:
        if (!m_library.paste())
            return;
        break;
    case TemplateLibrary::DeleteRow:
        // Nothing stays selected: a second Delete or SEND must not reach a
        // template the user did not pick.
        m_library.Temp_Delete(Grid->Row());
        Grid->ListIndex(-1);
        break;
    // Clear All resets the library, and the refresh then hides the grid.
    case TemplateLibrary::ClearAllRow: m_library.Temp_Reset(); break;
    default: break;
    }
    refreshGrid();
}

void TemplateLibraryWindow::applySelected()
{
    // A hidden grid means there is nothing to apply.
    if (!Grid->isHidden())
        m_library.apply(Grid->Row());
}

void TemplateLibraryWindow::ButSend_Changed()
{
    applySelected();
}

void TemplateLibraryWindow::CheckAuto_Action(bool ticked)
{
    AutoSend = ticked;
    // SEND is shown only while Auto Send is off.
    ButSend->setVisible(!AutoSend);
}

void TemplateLibraryWindow::Grid_ValueChanged(int)
{
    // With Auto Send on, each new selection is applied at once.
    if (AutoSend)
        applySelected();
}

void TemplateLibraryWindow::ResizeMe()
{
    const int rowHeight = Grid->settings().RowHeight;
    // The height below the grid's top is cut to whole rows. For example, at a height of 314 and a
    // RowHeight of 20, (314 - 32) / 20 = 14 rows, so the grid becomes 280 high.
    const int rows = (height() - Grid->y()) / rowHeight;
    // The grid is hidden while it is resized; refreshGrid shows it again only when templates
    // exist.
    Grid->hide();
    Grid->resize(Grid->width(), rows * rowHeight);
    refreshGrid();
    // SEND is moved so that its bottom lines up with the grid's bottom.
    ButSend->move(ButSend->x(), Grid->y() + Grid->height() - ButSend->height());
}

void TemplateLibraryWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The first show reports the size the window was built with, which has
    // its own layout; only a change of size refits the grid.
    if (event->oldSize().isValid())
        ResizeMe();
}

void TemplateLibraryWindow::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    const QPixmap &band = Pictures::grayBack();
    // A band is drawn every 70 pixels down to the window's bottom. Windows 1600 or more wide get a
    // 74 pixel strip of the picture stretched across the full width.
    for (int y = 0; y <= height(); y += BackgroundStep) {
        if (width() < WideBackground)
            g.drawPixmap(0, y, band);
        else
            g.drawPixmap(QRect(0, y, width(), BackgroundBand), band, QRect(0, 0, WideBackground, BackgroundBand));
    }
    // The label sits just right of the check box.
    ControlText::draw(g, AppFont::arial(11), LabelColour, CheckAuto->x() + 20, CheckAuto->y() + 12,
                      QStringLiteral("Auto Send"));
}

void TemplateLibraryWindow::keyPressEvent(QKeyEvent *event)
{
    // Keys played on the instrument are accepted; the rest get Qt's default handling.
    if (KeyPianoInput::keyDown(event, true))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

bool TemplateLibraryWindow::event(QEvent *event)
{
    // No control keeps the keyboard: typed keys play the instrument.
    if (event->type() == QEvent::WindowActivate)
        setFocus(Qt::ActiveWindowFocusReason);
    return QWidget::event(event);
}
