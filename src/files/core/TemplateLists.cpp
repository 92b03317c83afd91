/*
 * Defines the global template lists and their counts. reset empties each list and sets each count
 * to zero, so no entry stays valid.
 */
#include "files/core/TemplateLists.h"

namespace TemplateLists {

std::vector<ProgramRef> SequencerTemplateList;
std::vector<ProgramRef> ArpTemplateList;
std::vector<ProgramRef> FilterTemplateList;
int SequencerTemplateCount = 0;
int ArpTemplateCount = 0;
int FilterTemplateCount = 0;

void reset()
{
    for (auto *list : {&SequencerTemplateList, &ArpTemplateList, &FilterTemplateList})
        list->clear();
    SequencerTemplateCount = ArpTemplateCount = FilterTemplateCount = 0;
}

}
