package brewlets.engine;

/** The way from Java back into the game. */
public final class Messages {
  private Messages() {}

  /**
   * Sends a message with one text to the scene object of the given name. Any thread may call this;
   * the game receives the messages in order, between two frames. A null text counts as empty.
   */
  public static native void send(String object, String message, String text);
}
