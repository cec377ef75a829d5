package com.morlend.game;

import brewlets.engine.Messages;
import java.util.HashMap;

/** The tests' own bridge class: just enough for a rewarded video and an event. */
public class AndroidBridge {
  private static boolean eventWasIntact;

  public static String getChannel() {
    return "first";
  }

  public static boolean isAdReady(String position) {
    return position.endsWith("_mfzs");
  }

  public static void closeAd(String position) {}

  public static void openAd(String position) {
    String answer = "{\"adName\":\"" + position + "\",\"adResult\":0}";
    new Thread(() -> Messages.send("ADManager", "VideoCallBack", answer)).start();
  }

  public static void TJCustomEvent(String event, String label) {
    throw new AssertionError("the wrong overload");
  }

  public static void TJCustomEvent(String event, HashMap<String, String> attributes) {
    eventWasIntact = attributes != null && "小精灵\uD83D\uDE00\0!".equals(attributes.get("名字"));
  }

  public static boolean eventWasIntact() {
    return eventWasIntact;
  }
}
