package example;

import brewlets.engine.Messages;
import java.util.ArrayList;
import java.util.List;

/**
 * An activity whose Java side sends without pause from four threads, from its first call of flood until it is
 * stopped. The first thread's clicks are numbered, so that their order can be seen; the others send answers
 * that nothing waits for, and messages that nothing takes.
 */
public class Flood {
  private static final String[][] OTHERS = {
    {"ADManager", "VideoCallBack", "{\"adName\":\"nobody\",\"adResult\":0}"},
    {"CoreManager", "DataCallBack", "data"},
    {"Nobody", "Nothing", ""},
  };

  private final List<Thread> senders = new ArrayList<>();
  private volatile boolean sending = true;

  /** Sends the click before the first, as soon as it is made. */
  public Flood() {
    Messages.send("ADManager", "AdClicked", "-1");
  }

  public void flood() {
    start(() -> {
      for (long number = 0; sending; number++) {
        Messages.send("ADManager", "AdClicked", String.valueOf(number));
      }
    });
    for (String[] other : OTHERS) {
      start(() -> {
        while (sending) {
          Messages.send(other[0], other[1], other[2]);
        }
      });
    }
  }

  /** Returns once every thread has sent its last. */
  public void stop() throws InterruptedException {
    sending = false;
    for (Thread sender : senders) {
      sender.join();
    }
  }

  private void start(Runnable sending) {
    Thread sender = new Thread(sending);
    sender.setDaemon(true);
    sender.start();
    senders.add(sender);
  }
}
