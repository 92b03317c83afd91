#pragma once

#include <QCursor>
#include <QPixmap>

// The pictures and the mouse cursor of the resource file, one accessor each.
// The first call reads the picture, prepares it (transparent white or mask)
// and keeps it; every later call hands out the same kept picture, so painters
// may call them on every repaint. A picture missing from the resource file
// comes back null (and is looked for again on the next call), with one
// message on stderr.
namespace Pictures {

// Parameter controls and their panels.
const QPixmap &KnobFilmStrip();      // 55 frames of 56 x 56 side by side, masked
const QPixmap &KnobFilmStrip_Mask(); // mask of KnobFilmStrip
const QPixmap &ParGBack();           // 960 x 630 panel background tile
const QPixmap &LabelBoxL();          // 400 x 18 value-box body
const QPixmap &LabelBoxR();          // 14 x 18 value-box right end
const QPixmap &LED_Rect0();          // 21 x 12 switch LED, unlit
const QPixmap &LED_Rect1();          // 21 x 12 switch LED, lit
const QPixmap &LED_lphp0();          // 21 x 12 selector LED, unlit
const QPixmap &LED_lphp1();          // 21 x 12 selector LED, lit
const QPixmap &IledR01();            // 21 x 12 LED off
const QPixmap &IledR11();            // 21 x 12 LED on
const QPixmap &IledR21();            // 21 x 12 LED held down
const QPixmap &EnvNew();             // 216 x 71 envelope frame
const QPixmap &EnvBkNew();           // 200 x 58 envelope graph background
const QPixmap &Kticks();             // 76 x 76 knob scale ticks, masked
const QPixmap &Kticks_m();           // mask of Kticks

// Main window: top display and side panels.
const QPixmap &MoLCD();          // 240 x 62 display face
const QPixmap &Seq_0_led();      // 28 x 16 sequencer switch, off
const QPixmap &Seq_1_led();      // 28 x 16 sequencer switch, on
const QPixmap &ZAR2_Logo_mask(); // 276 x 50 logo
const QPixmap &D12_Wood_L();     // 33 x 740 left side panel
const QPixmap &D12_Wood_R();     // 33 x 740 right side panel

// Buttons, check boxes, arrows and scroll bars.
const QPixmap &ButtSlvL();      // 400 x 15 button body (the 2-wide column at x 5 is stretched by bars)
const QPixmap &ButtSlvR();      // 10 x 15 button right end
const QPixmap &ButtSlvL18();    // 400 x 18 button body
const QPixmap &ButtSlvR18();    // 10 x 18 button right end
const QPixmap &LED_Ch0();       // 16 x 12 check-box LED, unlit
const QPixmap &LED_Ch1();       // 16 x 12 check-box LED, lit
const QPixmap &lockBut();       // 24 x 12: unlocked at x 0, locked at x 12
const QPixmap &Arrowleft();     // 28 x 31, transparent
const QPixmap &Arrowright();    // 28 x 31, transparent
const QPixmap &ArrowRedLeft();  // 24 x 12, transparent
const QPixmap &libarr();        // 12 x 12, transparent
const QPixmap &Thumb_Hor();     // 42 x 16
const QPixmap &Thumb_Ver();     // 16 x 42
const QPixmap &Top_Ver();       // 16 x 16, transparent
const QPixmap &Bottom_Ver();    // 16 x 16, transparent
const QPixmap &Left_Hor();      // 16 x 16, transparent
const QPixmap &right_Hor();     // 16 x 16, transparent
const QPixmap &Scroll_Slv_H();  // 60 x 18 sequencer thumb (column at x 5 stretched)
const QPixmap &Scroll_Slv_V();  // 18 x 60 sequencer thumb (row at y 5 stretched)
const QPixmap &Scroll_Slv_HL(); // 36 x 18: released face at x 0, pressed at x 18
const QPixmap &Scroll_Slv_HR(); // 36 x 18
const QPixmap &Scroll_Slv_VB(); // 36 x 18
const QPixmap &Scroll_Slv_VT(); // 36 x 18

// Lists and library windows.
const QPixmap &Plistrow();  // 208 x 45 list row background
const QPixmap &grayBack();  // 1600 x 74 window background strip
const QPixmap &SendPh_up(); // 16 x 12 send sign

// Performance controls and sequencer.
const QPixmap &OctaveLG127(); // 676 x 48 small keyboard, all 128 keys
const QPixmap &keyGC();       // 9 x 48 pressed C or F of the small keyboard
const QPixmap &keyGD();       // 9 x 48 pressed D, G or A
const QPixmap &keyGB();       // 9 x 48 pressed E or B
const QPixmap &keyGS();       // 8 x 29 pressed black key
const QPixmap &key_Cd();      // 18 x 96 white keys of the large keyboard, transparent
const QPixmap &key_Dd();
const QPixmap &key_Ed();
const QPixmap &key_Fd();
const QPixmap &key_Gd();
const QPixmap &key_Ad();
const QPixmap &key_Bd();
const QPixmap &key_Sd(); // 11 x 63 black key, transparent
const QPixmap &key_Cu();
const QPixmap &key_Du();
const QPixmap &key_Eu();
const QPixmap &key_Fu();
const QPixmap &key_Gu();
const QPixmap &key_Au();
const QPixmap &key_Bu();
const QPixmap &key_Su();
const QPixmap &SliderVBlue(); // 18 x 90 wheel track
const QPixmap &ThumbBlue();   // 10 x 22 wheel thumb
const QPixmap &RoundT();      // 17 x 18, masked
const QPixmap &RoundTMask();  // mask of RoundT
const QPixmap &morphpic();    // 170 x 170 XY pad field
const QPixmap &SeqKeyImg();   // 27 x 120, one octave of 10-high rows, C at the bottom

// Splash and About.
const QPixmap &Zevivav6_Splash_Screen_2();      // 863 x 486
const QPixmap &Zevivav6_Splash_Screen_2_Mask(); // its window shape (white is see-through)

// Crosshair pointer. When it is missing from the resource file this is the
// default arrow, and its pixmap() is null.
const QCursor &MousePointer_Cross();

// The picture as the accessor gives it, without keeping it: for pictures
// that only a passing window shows (the splash), which the window holds
// while it is open. Every call reads the picture again.
QPixmap unkept(const QPixmap &(*accessor)());

// Empties every slot; the application's final clean-up calls it while the
// GUI still exists.
void releasePictures();

}
