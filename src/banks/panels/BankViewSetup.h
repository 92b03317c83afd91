#pragma once

// The bank view's part of start-up: what a category chosen for a slot of a
// program list does.
namespace BankViewSetup {

void install();

}
