#pragma once

class Program;

// Copying parts of one program into another by the parameter table's groups;
// nothing is shown, sent or recorded.
namespace ProgramGroupCopy {

// The bytes whose parameter carries the group.
void Fun_SetGroup(Program &target, int group, const Program &source);
// Every byte but the name characters and the category.
void Fun_SetLayer(Program &target, const Program &source);

}
