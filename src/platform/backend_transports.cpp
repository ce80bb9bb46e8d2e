// The two ways the backend client's requests travel: to the embedded backend on a worker thread, or to a
// server over HTTP with libcurl's multi interface. Neither ever makes the main thread wait.
#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "backend/api.h"
#include "platform/backend_client.h"

namespace platform {
namespace {

// --- Embedded -------------------------------------------------------------------------------------------

class EmbeddedTransport : public BackendTransport {
 public:
  EmbeddedTransport(const std::string& database, bool steady)
      : steady(steady), worker([this, database] { Work(database); }) {}

  // The worker finishes the job it holds before `join` returns. Jobs still queued are dropped and
  // their `done` is not called.
  ~EmbeddedTransport() override {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_one();
    worker.join();
  }

  void Send(const std::string& request, const std::string& token, std::string body, Done done) override {
    {
      std::lock_guard lock(mutex);
      jobs.push_back({request, token, std::move(body), std::move(done)});
    }
    wake.notify_one();
  }

  // Hands over the finished answers on the caller's thread, in the order the jobs were sent, as
  // there is a single worker.
  void Poll() override {
    std::deque<Answer> ready;
    {
      std::unique_lock lock(mutex);
      // An empty queue is not enough: the worker takes a job out before it handles it, and `busy`
      // covers that time.
      if (steady) idle.wait(lock, [this] { return jobs.empty() && !busy; });
      ready.swap(answers);
    }
    // Runs without the lock, because a callback may call `Send`, which locks the same mutex.
    // Answers are already out of the shared queue, so the worker can go on meanwhile.
    for (Answer& answer : ready) answer.done(answer.status, std::move(answer.body));
  }

 private:
  struct Job {
    std::string request, token, body;
    Done done;
  };
  struct Answer {
    Done done;
    int status;
    std::string body;
  };

  // Opens the database here rather than in the constructor, so that even the first start, which makes the
  // schema, costs the frame nothing.
  void Work(const std::string& database) {
    // `api` refers to `service`, so it is declared after it and destroyed first; the failure path
    // resets them in the same order.
    std::unique_ptr<backend::Backend> service;
    std::unique_ptr<backend::Api> api;
    auto open = [&] {
      try {
        service = std::make_unique<backend::Backend>("sqlite3:" + database);
        api = std::make_unique<backend::Api>(*service);
      } catch (const std::exception&) {
        // No usable file for now (held by another process, or not writable): the request fails, and the
        // next one tries again, so that the game plays on without its backend only while that lasts.
        api.reset();
        service.reset();
      }
    };
    open();
    while (true) {
      Job job;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return stopping || !jobs.empty(); });
        // Stopping goes before waiting jobs, so a long queue does not hold up the destructor.
        if (stopping) return;
        job = std::move(jobs.front());
        jobs.pop_front();
        // Set under the same lock as the removal, so a steady poll cannot see an empty queue and
        // an idle worker while a job is in hand.
        busy = true;
      }
      // The answer when the file still cannot be opened. It carries a real status, so the client
      // reports a refusal with 503 and not a missing answer.
      backend::Reply reply{503, R"({"error":"the embedded backend could not open its file"})"};
      if (!api) open();
      if (api) reply = api->Handle(job.request, job.token, job.body);
      {
        std::lock_guard lock(mutex);
        // The answer is stored and `busy` cleared in one locked step, so a steady poll that wakes
        // finds the answer there.
        answers.push_back({std::move(job.done), reply.status, std::move(reply.body)});
        busy = false;
      }
      idle.notify_all();
    }
  }

  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;  // a job is done: a steady poll may be waiting for it
  std::deque<Job> jobs;
  std::deque<Answer> answers;
  bool busy = false;  // the worker holds a job it took from `jobs`
  bool stopping = false;
  const bool steady;
  std::thread worker;  // last, so that it starts once the rest exists
};

// --- HTTP -----------------------------------------------------------------------------------------------

class HttpTransport : public BackendTransport {
 public:
  HttpTransport(std::string baseUrl, HttpBackendLimits limits) : baseUrl(std::move(baseUrl)), limits(limits) {
    static std::once_flag once;
    // Global set-up is done once for the process, however many transports are made.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    while (!this->baseUrl.empty() && this->baseUrl.back() == '/') this->baseUrl.pop_back();
    multi = curl_multi_init();
  }

  // Each easy handle must leave the multi handle before that is cleaned up. Requests in `waiting`
  // have no curl handle yet and just go away; no `done` is called.
  ~HttpTransport() override {
    for (auto& transfer : transfers) Release(*transfer);
    curl_multi_cleanup(multi);
  }

  void Send(const std::string& request, const std::string& token, std::string body, Done done) override {
    auto transfer = std::make_unique<Transfer>();
    transfer->url = baseUrl + "/v1/" + request;
    transfer->token = token;
    transfer->body = std::move(body);
    transfer->done = std::move(done);
    waiting.push_back(std::move(transfer));
    StartWaiting();
  }

  // Moves the transfers on without waiting for the network, hands over the finished ones and fills
  // the places they leave.
  void Poll() override {
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      auto found = std::find_if(transfers.begin(), transfers.end(),
                                [&](const auto& transfer) { return transfer->easy == message->easy_handle; });
      if (found == transfers.end()) continue;
      // Taken out of the list before `done` runs, because a callback may send a new request and so
      // change `transfers`.
      std::unique_ptr<Transfer> transfer = std::move(*found);
      transfers.erase(found);
      // Copied now, since the message is no longer valid once `Release` removes the handle; the
      // status has to be asked for before that as well.
      const CURLcode result = message->data.result;
      long status = 0;
      curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
      Release(*transfer);
      // A failure in curl becomes status 0 with its reason as the body. Any HTTP status, 404 or
      // 500 included, counts as a finished transfer and is passed on.
      if (result != CURLE_OK) {
        const char* reason = transfer->tooLarge ? "the answer is too large" : curl_easy_strerror(result);
        transfer->done(0, reason);
      } else {
        transfer->done(int(status), std::move(transfer->answer));
      }
    }
    StartWaiting();
  }

 private:
  // Curl keeps raw pointers into this object until `Release`, so it lives on the heap and stays at
  // its address while the vector that owns it grows.
  struct Transfer {
    std::string url, token, body, answer;
    Done done;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    size_t maxAnswerBytes = 0;
    bool tooLarge = false;
  };

  static size_t Receive(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // The check comes before the append, so `answer` never passes the limit. With 4194304 allowed
    // and 4194300 held, a piece of 4 bytes fits and one of 5 ends the transfer.
    if (transfer.answer.size() + bytes > transfer.maxAnswerBytes) {
      transfer.tooLarge = true;
      return 0;  // curl ends the transfer with a write error
    }
    transfer.answer.append(data, bytes);
    return bytes;
  }

  // Starts requests in the order they were sent while there is room. With a limit of 16, the
  // seventeenth waits until a `Poll` has finished one.
  void StartWaiting() {
    while (!waiting.empty() && transfers.size() < limits.maxInFlight) {
      std::unique_ptr<Transfer> transfer = std::move(waiting.front());
      waiting.pop_front();
      CURL* easy = curl_easy_init();
      if (!easy) {
        transfer->done(0, "no transfer could be made");
        continue;
      }
      transfer->easy = easy;
      transfer->maxAnswerBytes = limits.maxAnswerBytes;
      transfer->headers = curl_slist_append(transfer->headers, "Content-Type: application/json");
      if (!transfer->token.empty())
        transfer->headers = curl_slist_append(transfer->headers, ("Authorization: Bearer " + transfer->token).c_str());
      curl_easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
      curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
      // A redirect is not followed: its 3xx status goes back as it is, and the client treats it as
      // a refusal.
      curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
      curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
      curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
      // Keeps curl from using signals for its time-outs, which do not go well with a process that
      // has several threads.
      curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(easy, CURLOPT_TCP_NODELAY, 1L);
      curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits.connectMillis);
      // Covers the whole transfer, connecting included, but not the time spent in `waiting`, as
      // the handle does not exist until then.
      curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits.totalMillis);
      // Lets curl refuse an answer by its announced length; `Receive` counts the bytes for one
      // that announces none.
      curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxAnswerBytes));
      curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(transfer->body.size()));
      // Curl does not copy the body, so it must stay unchanged in the transfer until the end.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.data());
      curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
      curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
      curl_multi_add_handle(multi, easy);
      transfers.push_back(std::move(transfer));
    }
  }

  // Does nothing for a transfer without a handle, so a second call is harmless. The headers are
  // freed last, since the handle uses them until its clean-up.
  void Release(Transfer& transfer) {
    if (!transfer.easy) return;
    curl_multi_remove_handle(multi, transfer.easy);
    curl_easy_cleanup(transfer.easy);
    curl_slist_free_all(transfer.headers);
    transfer.easy = nullptr;
    transfer.headers = nullptr;
  }

  std::string baseUrl;
  HttpBackendLimits limits;
  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers;  // in flight
  std::deque<std::unique_ptr<Transfer>> waiting;
};

}  // namespace

std::unique_ptr<BackendTransport> MakeEmbeddedBackendTransport(const std::string& database, bool steady) {
  return std::make_unique<EmbeddedTransport>(database, steady);
}

std::unique_ptr<BackendTransport> MakeHttpBackendTransport(const std::string& baseUrl, HttpBackendLimits limits) {
  return std::make_unique<HttpTransport>(baseUrl, limits);
}

std::unique_ptr<BackendClient> MakeDesktopBackendClient(const std::filesystem::path& dataFolder,
                                                        const std::string& serverUrl, CallbackQueue& queue,
                                                        bool steady) {
  // The two forms are exclusive: with a server named, the embedded file is not opened and `steady`
  // has no effect.
  auto transport = serverUrl.empty()
                       ? MakeEmbeddedBackendTransport((dataFolder / kEmbeddedBackendFile).string(), steady)
                       : MakeHttpBackendTransport(serverUrl);
  return std::make_unique<BackendClient>(std::move(transport), queue);
}

}  // namespace platform
