#pragma once

#include <QWidget>

#include <array>

class ProgramListGrid;
class QTimer;

// The ten bank lists side by side, "USER 0" … "FACTORY 9": row r of grid b
// is program r of bank b. The bank panel slides the pane sideways.
class BankListsPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr int PaneWidth = 2609;

    explicit BankListsPanel(QWidget *parent = nullptr);

    ProgramListGrid *PBGrid(int bank) const;
    // Ends the echo guard of a slot exchange 500 ms after the exchange.
    QTimer *TimerEX = nullptr;
    void TimerEX_Action();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The all-banks data file of a drop outside every grid, or empty.
    QString droppedAllBanksFile(const QDropEvent *event) const;
    void selectProgram(int bank, int program);
    void repaintBank(int bank);

    std::array<ProgramListGrid *, 10> m_grids{};
};
