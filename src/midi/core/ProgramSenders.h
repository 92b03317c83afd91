#pragma once

class Program;

// Whole programs to the instrument and into the bank store.
namespace ProgramSenders {

// Stores the program in the instrument's slot and in the bank store; only
// for banks 0-9 and programs 0-99. Clears the undo history.
void Send_Write_Program(const Program &program, int bank, int number);
// Replaces the instrument's edit buffer; with update the editor's edit
// buffer takes a copy first and is shown again.
void Send_Edit_Program(const Program &program, bool update);
// The bank store's entry becomes a new copy of the program (banks 0-10,
// programs 0-99; other slots are dropped).
void PUSHpr(const Program &program, int bank, int number);

}
