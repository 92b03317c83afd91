/*
 * Builds the XY pad chooser's submenus by walking groupOrder and collecting, for each group, the
 * engine rows that belong to it.
 */
#include "generator/core/GeneratorChooser.h"

#include "generator/core/SoundGenerator.h"
#include "model/ParameterTable.h"

namespace GeneratorChooser {

namespace {

constexpr int DistortionGroup = 5;

}

QList<int> groupOrder()
{
    return {1, 2, 4, 3, 12, 10, 11, 6, 13, 5, 14, 7, 8, 9, 15, 17, 19, 16};
}

QList<Submenu> submenus(const SoundGenerator &engine)
{
    QList<Submenu> menus;
    for (int group : groupOrder()) {
        Submenu menu;
        menu.group = group;
        menu.title = group == DistortionGroup ? QStringLiteral("DISTORTION") : ParameterTable::GrpName(group);
        // Rows run from 0 to GenPar_Count inclusive, so name rows are included, and the loop stops
        // early if GenPar_Group is shorter. A group with no rows still gets an empty submenu.
        for (int row = 0; row <= engine.GenPar_Count && row < engine.GenPar_Group.size(); ++row) {
            if (engine.GenPar_Group[row] == group)
                menu.items.append({engine.GenPar_Desc[row], row});
        }
        menus.append(menu);
    }
    return menus;
}

}
