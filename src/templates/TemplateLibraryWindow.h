#pragma once

#include "templates/core/TemplateLibrary.h"

#include <QWidget>

class PanelButton;
class ProgramListGrid;
class QCheckBox;

// The template library window: "Filter Templates", "Arp Templates" or
// "Step Sequencer Templates", one window of each, over its library's list.
// It adds the edit buffer, loads banks and template files, saves the list,
// copies, pastes, deletes and clears templates, and applies the selected
// template on SEND or at once on selection ("Auto Send"). Closing it hides it.
class TemplateLibraryWindow : public QWidget {
    Q_OBJECT

public:
    using Family = TemplateLibrary::Family;

    // The family's window, built (and its automatic file read) on first use.
    static TemplateLibraryWindow *instance(Family family);
    // The family's window, or nullptr when it was not built in this run.
    static TemplateLibraryWindow *existing(Family family);

    TemplateLibrary &library() { return m_library; }

    PanelButton *ButAdd = nullptr;
    PanelButton *ButLoad = nullptr;
    PanelButton *ButSave = nullptr;
    PanelButton *ButEdit = nullptr;
    ProgramListGrid *Grid = nullptr;
    PanelButton *ButSend = nullptr;
    QCheckBox *CheckAuto = nullptr;
    bool AutoSend = false;

    void ButAdd_Changed();
    void ButLoad_PopMenu(int row);
    void ButSave_Changed();
    void ButEdit_PopMenu(int row);
    void ButSend_Changed();
    void CheckAuto_Action(bool ticked);
    void Grid_ValueChanged(int row);
    // Hidden while the list is empty, else one row per template.
    void refreshGrid();
    // Whole rows below the grid's top, SEND level with the grid's bottom.
    void ResizeMe();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    explicit TemplateLibraryWindow(Family family);
    void applySelected();

    TemplateLibrary m_library;
};
