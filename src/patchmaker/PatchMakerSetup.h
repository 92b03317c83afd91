#pragma once

// Installs the opener of the "Patch Maker" window.
namespace PatchMakerSetup {

void install();

}
