/*
 * Builds MenuNode trees of the choosable values of a display format and hands them to a pop-up
 * hook set from the window layer. Formats 7 and 17 get hierarchical trees from fixed runs of value
 * ranges; every other format gets a flat list of its non-empty value texts. The Menu_ functions
 * build a tree, pop it up and answer the chosen value, or -1 when no hook is set.
 */
#include "model/ParameterTable.h"

namespace ParameterTable {

namespace {

constexpr int DestinationFormat = 7;
constexpr int SourceFormat = 17;
constexpr int LastListedValue = 100;

MenuPopUp popUpHook;

// A run of entries in the root: a single item, or a submenu of a value range.
struct Run {
    const char *title; // nullptr: the values stand in the root as items
    int first;
    int last;
};

// Titled runs become submenus with value -1; untitled ones are spliced straight into the root, so
// destination value 0 "Off" stands at the top before the "OSCILLATORS" submenu of values 1-25.
MenuNode buildTree(QString (*text)(int), std::initializer_list<Run> runs)
{
    MenuNode root;
    for (const Run &run : runs) {
        std::vector<MenuNode> items;
        for (int v = run.first; v <= run.last; ++v)
            items.push_back(MenuNode {text(v), v, {}});
        if (run.title)
            root.items.push_back(MenuNode {QString::fromLatin1(run.title), -1, std::move(items)});
        else
            root.items.insert(root.items.end(), items.begin(), items.end());
    }
    return root;
}

// The hook is file-wide; setMenuPopUp replaces it for every later menu.
int popUp(const MenuNode &root, int xOffset)
{
    return popUpHook ? popUpHook(root, xOffset) : -1;
}

}

void setMenuPopUp(MenuPopUp popUp)
{
    popUpHook = std::move(popUp);
}

MenuNode valueMenu(int format)
{
    if (format == DestinationFormat)
        return destinationMenu();
    if (format == SourceFormat)
        return sourceMenu();
    MenuNode root;
    // Stops at the first empty text: format 12 gives only "OFF" and "ON", while numeric formats
    // such as 0 list all 101 values 0-100.
    for (int v = 0; v <= LastListedValue; ++v) {
        const QString text = SndValDes(format, v);
        if (text.isEmpty())
            break;
        root.items.push_back(MenuNode {text, v, {}});
    }
    return root;
}

MenuNode destinationMenu()
{
    // The runs cover values 0-142 in order, each title grouping the destinationNames entries of
    // its range.
    return buildTree(ValDes_Destination, {
                                             {nullptr, 0, 0},
                                             {"OSCILLATORS", 1, 25},
                                             {"CHARACTER", 26, 30},
                                             {"FILTERS", 31, 38},
                                             {nullptr, 39, 40},
                                             {"FEEDBACK / DIST", 41, 43},
                                             {"DELAY", 44, 59},
                                             {"LFO", 60, 67},
                                             {"ENVELOPE", 68, 90},
                                             {"MODULATION", 91, 106},
                                             {"EXTERNAL CV", 107, 110},
                                             {"SEQUENCER 1", 111, 126},
                                             {"SEQUENCER 2", 127, 142},
                                         });
}

MenuNode sourceMenu()
{
    return buildTree(ValDes_Sources, {
                                         {nullptr, 0, 0},
                                         {"OSCILLATORS", 1, 4},
                                         {"LFO", 5, 8},
                                         {"ENVELOPES", 9, 13},
                                         {nullptr, 14, 15},
                                         {"SLIDERS", 16, 19},
                                         {nullptr, 20, 20},
                                         {"CONTROLLERS", 21, 23},
                                         {nullptr, 24, 31},
                                         {"CV INPUTS", 32, 35},
                                         {"SEQ TRACK", 36, 51},
                                     });
}

// None of the three Menu_ functions uses its y argument.
int Menu_Parameter(int format, int xOffset, int)
{
    return popUp(valueMenu(format), xOffset);
}

int Menu_Destination(int xOffset, int)
{
    return popUp(destinationMenu(), xOffset);
}

int Menu_Sources(int xOffset, int)
{
    return popUp(sourceMenu(), xOffset);
}

}
