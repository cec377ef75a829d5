package example;

import brewlets.engine.Messages;
import java.util.ArrayList;
import java.util.List;

/**
 * An activity whose Java side sends without pause from four threads, from its first call of flood until it is
 * stopped. The first thread's clicks are numbered, so that their order can be seen; the others send answers
 * that nothing waits for, and messages that nothing takes. Its videos are always ready, and are answered only
 * when the test says how.
 */
public class Flood {
  private static final String[][] OTHERS = {
    {"ADManager", "VideoCallBack", "{\"adName\":\"nobody\",\"adResult\":0}"},
    {"CoreManager", "DataCallBack", "data"},
    {"Nobody", "Nothing", ""},
  };

  private final List<Thread> senders = new ArrayList<>();
  private volatile boolean sending = true;
  private volatile String opened = "";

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

  public boolean isAdReady(String position) {
    return true;
  }

  public void openAd(String position) {
    opened = position;
  }

  /**
   * Clicks and messages that nothing takes from four threads, and once the queue is surely full, the last
   * video opened answered as watched.
   */
  public void floodAndAnswer() {
    for (int thread = 0; thread < 4; thread++) {
      start(() -> {
        while (sending) {
          Messages.send("ADManager", "AdClicked", "flood");
          Messages.send("Nobody", "Nothing", "");
        }
      });
    }
    start(() -> {
      try {
        Thread.sleep(500);
      } catch (InterruptedException stopped) {
        return;
      }
      answerWatched();
    });
  }

  /** As while the game is minimised: many messages that nobody takes, then the answer to the last video. */
  public void sendThenAnswer(int count) throws InterruptedException {
    Thread sender = new Thread(() -> {
      for (int message = 0; message < count; message++) {
        Messages.send("ADManager", "AdClicked", "away");
      }
      answerWatched();
    });
    sender.start();
    sender.join();
  }

  /** A text of that many letters, all the same. */
  public void sendLong(String message, int length, String letter) {
    Messages.send("ADManager", message, letter.repeat(length));
  }

  private void answerWatched() {
    Messages.send("ADManager", "VideoCallBack", "{\"adName\":\"" + opened + "\",\"adResult\":0}");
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
