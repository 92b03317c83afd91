/*
 * Fills parameter-table entries: setIdentity writes the fields both kinds share, then
 * initializeEntry adds the placement, kind, format and NRPN of an edited entry, while
 * reservedEntry only hides the entry.
 */
#include "model/ParameterTable.h"

namespace ParameterTable {

namespace {
void setIdentity(ParameterEntry &entry, int byte, int group, const QString &caption, int min, int max)
{
    entry.xIndex = byte;
    entry.Group = group;
    entry.Caption = caption;
    entry.Min = min;
    entry.Max = max;
    // Every set-up starts the current value at 0, even where 0 lies outside min..max.
    entry.xValue = 0;
}
}

void initializeEntry(ParameterEntry &entry, int byte, int group, const QString &caption, int left,
                     int top, int width, int height, int min, int max, int kind, int format, int nrpn)
{
    setIdentity(entry, byte, group, caption, min, max);
    entry.Visible = true;
    entry.NRPN = nrpn;
    entry.Left = left;
    entry.Top = top - 16;
    entry.Width = width;
    entry.Height = height;
    entry.CntType = kind;
    entry.Param = format;
}

void reservedEntry(ParameterEntry &entry, int byte, int group, const QString &caption, int min, int max)
{
    setIdentity(entry, byte, group, caption, min, max);
    entry.Visible = false;
}

}
