#pragma once

#include <QString>

class SoundGenerator;
class Program;

// The sound mutator's rules apart from its lists: breeding from two picked
// parents, auditions of parents, kids and kept offspring, and the Top
// Offspring store.
namespace SoundMutatorModel {

constexpr int TopKidsSlots = 20001;

// Row r of the Kids list: "01" … "99", "100".
QString kidNumber(int row);
// Row r of the Top Offspring list: "001" … "999", "1000" ….
QString topNumber(int row);

// Breeds 100 kids into GeneratorOffspring; false (after telling the user, nothing
// changed) when a parent is missing.
bool Generate(SoundGenerator &engine, int mode, bool mommy, int bankM, int programM, bool daddy, int bankD,
              int programD);

// Sends the program to the edit buffer when Auto Audition is on; false when
// nothing was sent (off, or not a whole program).
bool audition(const Program *program, bool autoAudition);

// Appends a copy to the kept offspring; false for a program that is not
// whole or a full store.
bool AddToTopOf(const Program &program);
void clearTop();

// Drags out of the two lists: a copy of the kid (of the kept entry) goes
// into the emptied drag buffer; the tag the drag carries, or empty when
// no drag may start.
QString dragKid(int row);
QString dragTop(int entry);
// A drop on the Top Offspring list: the drag buffer's programs are kept
// when the tag names the Kids list or the bank manager's lists; the buffer
// is emptied for any tag. False when the buffer held nothing.
bool dropOnTop(const QString &tag);

}
