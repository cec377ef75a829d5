/*
 * Runs an httplib server on a background thread, plain or with a certificate made on the spot, and
 * answers GET and POST on any path through the test's handler. State holds what the worker threads
 * share: a mutex guards the handler and the list of requests, and a future tells held-back replies
 * that the server is closing. The constructor binds the port before it starts the thread, so Url()
 * is valid as soon as it returns. The destructor releases waiting replies before it stops the
 * server and joins the thread.
 */
#include "support/loopback_server.h"

#include <httplib.h>
#include <openssl/pem.h>

#include <future>

using namespace std::chrono_literals;

namespace {

// BIO_get_mem_data points into the BIO's own buffer, which has no terminating zero, so the text is
// copied by size before the BIO is freed.
std::string ToPem(X509* certificate) {
  const std::unique_ptr<BIO, decltype(&BIO_free)> pem(BIO_new(BIO_s_mem()), &BIO_free);
  PEM_write_bio_X509(pem.get(), certificate);
  char* text = nullptr;
  const long size = BIO_get_mem_data(pem.get(), &text);
  return std::string(text, size);
}

// Subject and issuer are the same name and the key signs its own certificate, so a client accepts
// it only if given `pem` to trust. It is valid for 3600 seconds from now.
std::unique_ptr<httplib::Server> MakeSelfSignedServer(std::string& pem) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                             -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  pem = ToPem(certificate.get());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
  Reply Handle(const Request& request) {
    // Held while the handler runs, so a handler that calls Requests() would wait for itself.
    const std::lock_guard lock(mutex);
    requests.push_back(request);
    return handler(request);
  }

  void Drip(const std::string& body, httplib::Response& response) const {
    // The provider takes a remainder by the size, so an empty body becomes one dot. With "abc",
    // the fifth byte (sent = 4) is 'b'.
    const std::string bytes = body.empty() ? "." : body;
    response.set_chunked_content_provider("text/plain", [this, bytes](size_t sent, httplib::DataSink& sink) {
      if (closed.wait_for(100ms) == std::future_status::ready) {
        sink.done();
      } else {
        sink.write(&bytes[sent % bytes.size()], 1);
      }
      return true;
    });
  }

  Handler handler;
  std::unique_ptr<httplib::Server> server;
  std::string origin;
  std::string certificate;
  std::thread thread;
  std::promise<void> closing;
  // Made from `closing`, which must therefore stay declared above it.
  std::shared_future<void> closed = closing.get_future();
  std::mutex mutex;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Handler handler, Security security) : state(std::make_unique<State>()) {
  setenv("no_proxy", "127.0.0.1", 1);
  const bool plain = security == Security::Plain;
  state->handler = std::move(handler);
  state->server = plain ? std::make_unique<httplib::Server>() : MakeSelfSignedServer(state->certificate);
  const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
    const Reply reply = state->Handle({request.path, request.get_header_value("Content-Type"), request.body});
    // Waits after Handle has let go of the mutex, so other requests are still answered meanwhile.
    if (reply.stalls) {
      state->closed.wait();
    }
    response.status = reply.status;
    if (reply.drips) {
      state->Drip(reply.body, response);
    } else {
      response.set_content(reply.body, "text/plain");
    }
    if (!reply.date.empty()) {
      response.set_header("Date", reply.date);
    }
    if (!reply.location.empty()) {
      response.set_header("Location", reply.location);
    }
  };
  state->server->Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
  const int port = state->server->bind_to_any_port("127.0.0.1");
  state->origin = (plain ? "http://127.0.0.1:" : "https://127.0.0.1:") + std::to_string(port);
  state->thread = std::thread([this] { state->server->listen_after_bind(); });
  // Keeps a client, or the destructor's stop(), from getting in before the server runs.
  RepeatUntil([] {}, [this] { return state->server->is_running(); });
}

LoopbackServer::~LoopbackServer() {
  // Must come first: a worker that waits on `closed` would otherwise keep the join from ending.
  state->closing.set_value();
  state->server->stop();
  state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
  return state->origin + path;
}

std::string LoopbackServer::Certificate() const {
  return state->certificate;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(state->mutex);
  return state->requests;
}

bool RepeatUntil(const std::function<void()>& step, const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  // The condition is tested before the first step, so the step may never run. The deadline is
  // looked at only between steps, and a slow step can overrun it.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    step();
    std::this_thread::sleep_for(1ms);
  }
  return true;
}
