#include "editor/P6_FunctionsModule.h"

#include "app/core/Declaration_Module.h"
#include "banks/panels/PRBK_cont.h"
#include "editor/EditACon.h"
#include "editor/EditX.h"
#include "editor/TopFrame.h"
#include "editor/ViewPlaceholder.h"
#include "editor/Wood_Class.h"
#include "editor/core/P6_FunctionsModule.h"
#include "midi/core/ModuleNew.h"
#include "performance/PadControl.h"
#include "soundtools/GenFilters_cont.h"
#include "soundtools/MorpherCont.h"

#include <algorithm>

namespace P6_FunctionsModule {

namespace {

void computeEditWidth()
{
    const EditX *window = EditX::instance();
    ModuleNew::EditWidth = window->contentWidth() - 2 * window->WoodL->width() - 1;
}

void park(QWidget *view)
{
    view->hide();
    view->move(view->x(), ParkedTop);
}

// The morpher and sound mutator views fill the area below the frame.
void placeToolView(ViewPlaceholder *view)
{
    const EditX *window = EditX::instance();
    const int top = window->DSPL->height();
    view->setGeometry(window->WoodL->width(), top, ModuleNew::EditWidth,
                      std::max(0, window->contentHeight() - top));
    view->Loaded = true;
    view->show();
}

// The bank panel fits itself between the side panels below the frame.
void fitBank()
{
    EditX *window = EditX::instance();
    window->PRBK->fitTo(window->contentWidth(), window->contentHeight(), window->WoodL->width(),
                        window->DSPL->height());
}

}

void OrganizeEdit(int view)
{
    if (view == Display_Type)
        return;
    computeEditWidth();
    Display_Type = view;
    if (view != 2)
        hideVoice();
    if (view != 1)
        hideBank();
    if (view != 4)
        hideGenerator();
    if (view != 3)
        hideMorpher();
    switch (view) {
    case 2: ShowVoice(); break;
    case 1: showBank(); break;
    case 4: showGenerator(); break;
    case 3: showMorpher(); break;
    default: break;
    }
}

void ShowVoice()
{
    EditX *window = EditX::instance();
    const int side = window->WoodR->width();
    TopFrame *frame = window->DSPL;
    frame->setGeometry(side + 4, frame->y(), ModuleNew::EditWidth - 4, frame->height());
    window->EdP->setBounds(side, frame->height(), ModuleNew::EditWidth - 2, 700);
    window->EdP->ArrangeVoice(0);
    window->EdP->show();
}

void showBank()
{
    fitBank();
    EditX::instance()->PRBK->show();
}

void showGenerator()
{
    placeToolView(EditX::instance()->SndMut);
}

void showMorpher()
{
    const EditX *window = EditX::instance();
    MorpherCont *morpher = window->Morpher;
    if (!morpher->Loaded)
        morpher->OpenMe();
    const int top = window->DSPL->height();
    morpher->setGeometry(window->WoodL->width(), top, ModuleNew::EditWidth, morpher->height());
    morpher->ResizeMe(window->contentHeight() - top);
    GeneratParClass &settings = morpher->GFT->GEN_OBJ;
    // Read once per run, so a later showing adds no second copy of the pad record.
    if (settings.loadSettingsOnce(GeneratParClass::SoundMorphChannel)) {
        morpher->GFT->LoadPref();
        morpher->PadC->LoadPad(settings.GF_PADSET);
    }
    morpher->show();
}

void hideVoice()
{
    park(EditX::instance()->EdP);
}

void hideBank()
{
    park(EditX::instance()->PRBK);
}

void hideGenerator()
{
    park(EditX::instance()->SndMut);
}

void hideMorpher()
{
    MorpherCont *morpher = EditX::instance()->Morpher;
    GeneratParClass &settings = morpher->GFT->GEN_OBJ;
    if (settings.Pref_Loaded) {
        settings.GF_PADSET = morpher->PadC->SavePad();
        settings.saveSettingsIfLoaded(GeneratParClass::SoundMorphChannel);
    }
    park(morpher);
}

void ShowSequencer() {}

void ResizeAll()
{
    EditX *window = EditX::instance();
    window->WoodL->ScaleMe();
    window->WoodR->ScaleMe();
    const int side = window->WoodR->width();
    ModuleNew::EditWidth = window->contentWidth() - side - side - 1;
    TopFrame *frame = window->DSPL;
    frame->setGeometry(side + 4, frame->y(), std::max(0, ModuleNew::EditWidth - 4), frame->height());
    if (!window->PRBK->isHidden())
        fitBank();
    for (QWidget *view : std::initializer_list<QWidget *> {window->EdP, window->SndMut, window->Morpher}) {
        if (view->isHidden())
            continue;
        // A window lower than the frame leaves no room: heights stop at zero.
        view->resize(std::max(0, ModuleNew::EditWidth), std::max(0, window->contentHeight() - view->y()));
    }
    if (!window->Morpher->isHidden())
        window->Morpher->ResizeMe(window->contentHeight() - window->Morpher->y());
}

}
