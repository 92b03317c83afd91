#pragma once

class P6_program;

// Copying parts of one program into another by the parameter table's groups;
// nothing is shown, sent or recorded.
namespace ProgramGroupCopy {

// The bytes whose parameter carries the group.
void Fun_SetGroup(P6_program &target, int group, const P6_program &source);
// Every byte but the name characters and the category.
void Fun_SetLayer(P6_program &target, const P6_program &source);

}
