#pragma once

#include "model/Program.h"

#include <QString>

// Programs dropped on the Phantom program list. A drag names its source by
// its tag: a slot of one of the ten bank grids ("Program", the slot the grid
// named when the drag began), or the sound mutator's offspring ("The Kid")
// and kept offspring ("Top Offspring"), whose drags leave the program in the
// drag buffer. Any other drag brings nothing.
namespace PhantomDrops {

inline const QString GridTag = QStringLiteral("Program");
inline const QString KidTag = QStringLiteral("The Kid");
inline const QString TopOffspringTag = QStringLiteral("Top Offspring");

bool takesTag(const QString &tag);
// The program the drag brings, or nullptr.
ProgramRef droppedProgram(const QString &tag);
// Copies the program into the current slot (the modified flag set; the
// current slot moves on to an empty next slot); false when it brings none.
// A drag of the mutator's lists empties the drag buffer either way.
bool Drop(const QString &tag);

}
