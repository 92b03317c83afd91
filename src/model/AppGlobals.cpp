#include "model/Declarations.h"

namespace Declarations {

QString App_App_Path;
QString NL;
QByteArray QHEAD;
bool MACX = false;
bool GONOT = false;
bool XP_ON = false;
QStringList ssA;

void reset()
{
    QHEAD.clear();
    GONOT = false;
    ssA.clear();
}

}
