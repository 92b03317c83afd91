#pragma once

// Connects the file code to the application: the file types and the bank
// store at start-up, the data files at quit, the message box for the file code's messages and
// the library's save for "New Library".
namespace FileSetup {

void install();

}
