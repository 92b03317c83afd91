/*
 * install() hands the core its dialogs, parameter pictures and value menus, each installed by its
 * own module.
 */
#include "app/WindowSetup.h"

#include "controls/ParameterPicture.h"
#include "ui/ControlMenus.h"
#include "ui/DialogInteraction.h"

namespace WindowSetup {

void install()
{
    DialogInteraction::install();
    ParameterPicture::install();
    ControlMenus::installValueMenus();
}

}
