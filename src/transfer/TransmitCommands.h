#pragma once

#include <QString>

#include <functional>

// The transmit commands of the menus and the bank manager: each stages its
// programs, queues their dumps, sets the job and shows the transmit window.
namespace TransmitCommands {

// Sets the bank manager's BlockMe, so that its next activation keeps its
// lists; the bank manager installs it. Called only while it is open.
extern std::function<void()> BlockBankManager;

// User banks 0-4 from the bank store, without a question.
void Menu_Transmit_All_user();
// One bank (0-9) from the bank store, after a yes/no question.
void Menu_Transmit_Bank(int bank);
// Built-in bank source (0-4) into bank destination (0-9): OK sends it, No
// only loads it into the bank store, Cancel does nothing.
void Menu_Transmit_Bank_FactoryToUser(int source, int destination);
// The five built-in banks into the factory banks 5-9, sent or only loaded.
void Menu_Transmit_All_Factory_Banks_Categorized();
// "U 000-099" … "F 900-999".
QString GetBankName(int bank);

}
