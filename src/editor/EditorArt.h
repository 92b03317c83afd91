#pragma once

#include <QPixmap>

// The pictures the main editor draws, in one place so that the panels do not
// care where a picture comes from.
namespace EditorArt {

const QPixmap &ParGBack();   // panel background, at least 960 x 630
const QPixmap &EnvNew();     // 216 x 71 envelope backdrop
const QPixmap &MoLCD();      // 240 x 62 display face
const QPixmap &Seq_0_led();  // 28 x 16 sequencer switch, off
const QPixmap &Seq_1_led();  // 28 x 16 sequencer switch, on
const QPixmap &D12_Wood_L(); // 33 x 740 left side panel
const QPixmap &D12_Wood_R(); // 33 x 740 right side panel

}
