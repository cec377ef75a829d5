package androidx.appcompat.app.nat.vm;

/** The tests' own bridge class under the second of the two names. */
public class AB {
  public static String getChannel() {
    return "fallback";
  }
}
