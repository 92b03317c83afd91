#pragma once

#include <QList>
#include <QWidget>

class ArrowButton;
class ExcludedParametersList;
class PanelButton;
class PictureScrollBar;
class OffspringList;
class Program;
class XYPad;
class ProgramListPicker;
class QCheckBox;

// The sound mutator view: parents Mommy and Daddy picked from the bank
// store, 100 kids bred from them by one of four modes, each kid (and
// parent) auditioned on selection while Auto Audition is ticked, kept kids
// in the Top Offspring list, the exclusions that decide which rows are bred
// and an XY pad.
class SoundMutatorView : public QWidget {
    Q_OBJECT

public:
    explicit SoundMutatorView(QWidget *parent = nullptr);

    bool Loaded = false;
    int kdrow = 0;
    int torow = 0;

    QList<PanelButton *> ButGen;
    QCheckBox *AutoA = nullptr;
    ProgramListPicker *PickerM = nullptr; // BUT_M above PrGM
    ProgramListPicker *PickerD = nullptr; // BUT_D above PrGD
    OffspringList *Kids = nullptr;
    PictureScrollBar *KidsLS = nullptr;
    ArrowButton *AButton = nullptr;
    OffspringList *TopList = nullptr;
    PictureScrollBar *TopListLS = nullptr;
    PanelButton *BUT_CT = nullptr;
    ExcludedParametersList *GFT = nullptr;
    XYPad *PadC = nullptr;

    void OpenMe();
    void ResizeMe(int height);
    void Generate(int mode);
    void AddToTopOf(const Program &program);
    // "Clear": the list and its numbering start again.
    void clearTop();
    void AButton_Action();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Kids_Change();
    void TopList_Change();
    void TopList_DropObject(const QString &tag);
    void parentPicked(const ProgramListPicker *picker, int row);
    // Appends the rows of entries the store holds beyond the list.
    void showNewEntries();
    bool autoAudition() const;
};
