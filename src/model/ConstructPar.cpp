#include "model/Zevivav_6_Module.h"

namespace Zevivav_6_Module {

void ConstructPar()
{
}

}
