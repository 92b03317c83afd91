#pragma once

// The three template library windows: their openers in the window registry,
// the refresh after a template file was read, and the automatic files
// written at quit.
namespace TemplateSetup {
void install();
}
