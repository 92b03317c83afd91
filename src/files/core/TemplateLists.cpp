#include "files/core/TemplateLists.h"

namespace TemplateLists {

std::vector<ProgramRef> SEQ_COL;
std::vector<ProgramRef> ARP_COL;
std::vector<ProgramRef> FLT_COL;
int SEQ_COL_count = 0;
int ARP_COL_count = 0;
int FLT_COL_count = 0;

void reset()
{
    for (auto *list : {&SEQ_COL, &ARP_COL, &FLT_COL})
        list->clear();
    SEQ_COL_count = ARP_COL_count = FLT_COL_count = 0;
}

}
