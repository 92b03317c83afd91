#pragma once

#include <QWidget>

#include <array>

class PanelButton;
class ProgramListGrid;
class QLabel;

// The category and bank browser: a category button lists every program of
// banks 0-9 in that category, a bank button lists banks 0-7 (banks 8 and 9
// have no button), in one program list with a status line.
class CategoryBrowserPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr int CategoryButtons = 26;
    static constexpr int BankButtons = 8;

    explicit CategoryBrowserPanel(QWidget *parent = nullptr);

    PanelButton *ButC(int index) const { return m_categories.at(index); }
    PanelButton *ButB(int index) const { return m_banks.at(index); }
    QLabel *StatusText = nullptr;
    ProgramListGrid *PrGD = nullptr;

    void ButC_Changed(int index);
    void ButB_Changed(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    std::array<PanelButton *, CategoryButtons> m_categories{};
    std::array<PanelButton *, BankButtons> m_banks{};
};
