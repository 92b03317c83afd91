#include "model/AppGlobals.h"

namespace AppGlobals {

QString AppFolder;
QString NewLine;
QByteArray SysexHeader;
bool IsMac = false;
bool NoEcho = false;
bool XP_ON = false;
QStringList SettingsLines;

void reset()
{
    SysexHeader.clear();
    NoEcho = false;
    SettingsLines.clear();
}

}
