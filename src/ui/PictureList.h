#pragma once

// Every picture of the resource file, once: its accessor name, how it is
// prepared after reading, and the accessor of its mask picture (masked only).
// Plain:       used as read.
// Transparent: its pure white pixels are not drawn.
// Masked:      the mask picture gives each pixel's transparency (black opaque,
//              white fully transparent, greys in between).
#define ZV_PICTURES(X)                                   \
    X(Seq_0_led, Plain, none)                            \
    X(Seq_1_led, Plain, none)                            \
    X(ButtSlvL18, Plain, none)                           \
    X(ButtSlvR18, Plain, none)                           \
    X(KnobFilmStrip, Masked, KnobFilmStrip_Mask)         \
    X(KnobFilmStrip_Mask, Plain, none)                   \
    X(ParGBack, Plain, none)                             \
    X(MoLCD, Plain, none)                                \
    X(Plistrow, Plain, none)                             \
    X(Arrowleft, Transparent, none)                      \
    X(ArrowRedLeft, Transparent, none)                   \
    X(Arrowright, Transparent, none)                     \
    X(RoundT, Masked, RoundTMask)                        \
    X(RoundTMask, Plain, none)                           \
    X(keyGC, Plain, none)                                \
    X(keyGD, Plain, none)                                \
    X(keyGB, Plain, none)                                \
    X(keyGS, Plain, none)                                \
    X(Zevivav6_Splash_Screen_2, Plain, none)             \
    X(Zevivav6_Splash_Screen_2_Mask, Plain, none)        \
    X(EnvBkNew, Plain, none)                             \
    X(IledR01, Plain, none)                              \
    X(IledR11, Plain, none)                              \
    X(IledR21, Plain, none)                              \
    X(LED_lphp0, Plain, none)                            \
    X(LED_lphp1, Plain, none)                            \
    X(LED_Rect1, Plain, none)                            \
    X(LED_Rect0, Plain, none)                            \
    X(LabelBoxL, Plain, none)                            \
    X(LabelBoxR, Plain, none)                            \
    X(SliderVBlue, Plain, none)                          \
    X(ThumbBlue, Plain, none)                            \
    X(OctaveLG127, Plain, none)                          \
    X(key_Cd, Transparent, none)                         \
    X(key_Dd, Transparent, none)                         \
    X(key_Ed, Transparent, none)                         \
    X(key_Fd, Transparent, none)                         \
    X(key_Gd, Transparent, none)                         \
    X(key_Ad, Transparent, none)                         \
    X(key_Bd, Transparent, none)                         \
    X(key_Sd, Transparent, none)                         \
    X(key_Cu, Transparent, none)                         \
    X(key_Du, Transparent, none)                         \
    X(key_Eu, Transparent, none)                         \
    X(key_Fu, Transparent, none)                         \
    X(key_Gu, Transparent, none)                         \
    X(key_Au, Transparent, none)                         \
    X(key_Bu, Transparent, none)                         \
    X(key_Su, Transparent, none)                         \
    X(SendPh_up, Plain, none)                            \
    X(ButtSlvL, Plain, none)                             \
    X(ButtSlvR, Plain, none)                             \
    X(EnvNew, Plain, none)                               \
    X(D12_Wood_R, Plain, none)                           \
    X(D12_Wood_L, Plain, none)                           \
    X(morphpic, Plain, none)                             \
    X(grayBack, Plain, none)                             \
    X(Thumb_Hor, Plain, none)                            \
    X(Thumb_Ver, Plain, none)                            \
    X(Top_Ver, Transparent, none)                        \
    X(Bottom_Ver, Transparent, none)                     \
    X(Left_Hor, Transparent, none)                       \
    X(right_Hor, Transparent, none)                      \
    X(ZAR2_Logo_mask, Plain, none)                       \
    X(LED_Ch1, Plain, none)                              \
    X(LED_Ch0, Plain, none)                              \
    X(Kticks, Masked, Kticks_m)                          \
    X(Kticks_m, Plain, none)                             \
    X(lockBut, Plain, none)                              \
    X(libarr, Transparent, none)                         \
    X(Scroll_Slv_H, Plain, none)                         \
    X(Scroll_Slv_V, Plain, none)                         \
    X(Scroll_Slv_HL, Plain, none)                        \
    X(Scroll_Slv_HR, Plain, none)                        \
    X(Scroll_Slv_VB, Plain, none)                        \
    X(Scroll_Slv_VT, Plain, none)                        \
    X(SeqKeyImg, Plain, none)
