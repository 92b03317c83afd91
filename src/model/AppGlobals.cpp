/*
 * Holds the shared values; reset clears the header, NoEcho and the settings lines, while
 * SysexSentWhole keeps its value.
 */
#include "model/AppGlobals.h"

namespace AppGlobals {

QString ApplicationFolder;
QString NewLine;
QByteArray SysexHeader;
bool IsMac = false;
bool NoEcho = false;
bool SysexSentWhole = false;
QStringList SettingsLines;

void reset()
{
    SysexHeader.clear();
    NoEcho = false;
    SettingsLines.clear();
}

}
