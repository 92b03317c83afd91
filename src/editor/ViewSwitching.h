#pragma once

// View switching and layout of the main editor window.
namespace ViewSwitching {

// Switches to view 1 bank, 2 voice, 3 morpher, 4 sound mutator; the view
// already shown changes nothing.
void OrganizeEdit(int view);
void ShowVoice();
void showBank();
void showGenerator();
void showMorpher();
void hideVoice();
void hideBank();
void hideGenerator();
void hideMorpher();
// Opens the sequencer window for layer 0; the view stays.
void ShowSequencer();
// Fits the side panels, the top frame and the visible view to the window.
void ResizeAll();

// Top edge of a hidden view's panel.
constexpr int ParkedTop = -10100;

}
