package example;

import brewlets.engine.Messages;
import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/** The activity of the tests' Java side. Without a bridge class it takes the SDK's calls too. */
public class Activity {
  private final List<WeakReference<Object>> seen = new ArrayList<>();

  public boolean ISDEBGMENU() {
    return true;
  }

  public boolean LOGENABLE() {
    throw new IllegalStateException("坏了");
  }

  public String getChannel() {
    return "activity";
  }

  /** A result of the wrong kind. */
  public String isAdReady(String position) {
    return "yes";
  }

  public int[] GetPayList() {
    return new int[] {3, -1};
  }

  public String[] GetLostTradeInfoList() {
    return new String[] {"交易#5#u", null, "t#five#u"};
  }

  public String describe(boolean flag, int small, long large, float single, double precise) {
    return flag + " " + small + " " + large + " " + single + " " + precise;
  }

  public String describe(String text) {
    return "text " + text;
  }

  public String describe(Map<String, String> map) {
    return "map " + (map == null ? null : new TreeMap<>(map));
  }

  public String nothing() {
    return null;
  }

  /** Gives a new text, and remembers it and the arguments without keeping them alive. */
  public String remember(String text, HashMap<String, String> map) {
    String result = new String(text);
    for (Object object : new Object[] {text, map, map.get("key"), result}) {
      seen.add(new WeakReference<>(object));
    }
    return result;
  }

  public int countStillAlive() {
    System.gc();
    return (int) seen.stream().filter(reference -> reference.get() != null).count();
  }

  /**
   * Sends the numbers below the count from another thread, then half a character and nothing, and returns
   * once they are all sent.
   */
  public void click(int count) throws InterruptedException {
    Thread thread = new Thread(() -> {
      for (int number = 0; number < count; number++) {
        Messages.send("ADManager", "AdClicked", number + "😀");
      }
      Messages.send("ADManager", "AdClicked", "\uD83D!");
      Messages.send("ADManager", "AdClicked", null);
    });
    thread.start();
    thread.join();
  }
}
