/*
 * Gives names to the integer ids of pay channels, as plain int constants that can be passed
 * wherever an int pay type is expected. The numbering has gaps: 8, 12 and 14 to 99 have no name
 * here.
 */
#pragma once

namespace Zn {

/// The ids of the pay channels.
struct PayTypeDef {
  // Negative, and distinct from PAY_TYPE_NOFEE, so a comparison with 0 does not cover both.
  static constexpr int PAY_TYPE_Free = -1;
  static constexpr int PAY_TYPE_NOFEE = 0;
  static constexpr int PAY_TYPE_QPAY = 1;
  static constexpr int PAY_TYPE_MM = 2;
  static constexpr int PAY_TYPE_CMGAME = 3;
  static constexpr int PAY_TYPE_UNI = 4;
  static constexpr int PAY_TYPE_UNIWo = 5;
  static constexpr int PAY_TYPE_CTEStore = 6;
  static constexpr int PAY_TYPE_Egame = 7;
  static constexpr int PAY_TYPE_Telecom = 9;
  static constexpr int PAY_TYPE_AliPay = 10;
  static constexpr int PAY_TYPE_WXPay = 11;
  static constexpr int PAY_TYPE_NetPay = 13;
  // From here the ids run without a gap up to 116, so the next one free at the end is 117.
  static constexpr int PAY_TYPE_Amigo = 100;
  static constexpr int PAY_TYPE_Duoku = 101;
  static constexpr int PAY_TYPE_Kugou = 102;
  static constexpr int PAY_TYPE_360 = 103;
  static constexpr int PAY_TYPE_OPPO = 104;
  static constexpr int PAY_TYPE_Anzhi = 105;
  static constexpr int PAY_TYPE_Mi = 106;
  static constexpr int PAY_TYPE_Vivo = 107;
  static constexpr int PAY_TYPE_MiWeChat = 108;
  static constexpr int PAY_TYPE_Meizu = 109;
  static constexpr int PAY_TYPE_UC = 110;
  static constexpr int PAY_TYPE_Midas = 111;
  static constexpr int PAY_TYPE_GooglePlay = 112;
  static constexpr int PAY_TYPE_Huawei = 113;
  static constexpr int PAY_TYPE_YSDK = 114;
  static constexpr int PAY_TYPE_COOLPAD = 115;
  static constexpr int PAY_TYPE_AliGame = 116;
};

}  // namespace Zn
