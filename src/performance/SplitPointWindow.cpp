#include "performance/SplitW.h"

#include "app/core/Declaration_Module.h"
#include "model/NoteNames.h"
#include "performance/GrandPiano_Cl.h"
#include "ui/SingleWindow.h"

#include <QCloseEvent>

namespace {

SingleWindow<SplitW> &theWindow()
{
    static SingleWindow<SplitW> window(SingleWindow<SplitW>::Destroy);
    return window;
}

}

SplitW *SplitW::instance()
{
    return theWindow().get();
}

SplitW *SplitW::existing()
{
    return theWindow().existing();
}

SplitW::SplitW() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Split Point"));
    setFixedSize(PianoKeys::SmallWidth, PianoKeys::SmallHeight);
    GrandPiano_Cl1 = new GrandPiano_Cl(this);
    GrandPiano_Cl1->setGeometry(0, 0, PianoKeys::SmallWidth, PianoKeys::SmallHeight);
    connect(GrandPiano_Cl1, &GrandPiano_Cl::KeyON, this, [](int key) { SplitPoint::keyOn(key); });
    connect(GrandPiano_Cl1, &GrandPiano_Cl::KeyOFF, this, &SplitW::GrandPiano_Cl1_KeyOFF);
    connect(GrandPiano_Cl1, &GrandPiano_Cl::ShowKey, this,
            [this](int key) { GrandPiano_Cl1->showName(NoteNames::KeyListCol(key)); });
    Declaration_Module::Win_split = 1;
}

void SplitW::ShowMe(int parameter)
{
    ParamX = parameter;
    show();
}

void SplitW::GrandPiano_Cl1_KeyOFF(int key)
{
    if (split.keyOff(key, Declaration_Module::Win_split == 1))
        close();
}

void SplitW::closeEvent(QCloseEvent *event)
{
    Declaration_Module::Win_split = 0;
    event->accept();
}
