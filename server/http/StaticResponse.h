#pragma once
// Answers a GET or HEAD request from the web folder on the connection thread that read it: a
// file's body goes from its descriptor to the socket a chunk at a time, so a served file never
// takes a worker from the API nor its size in memory.
#include <restinio/all.hpp>

#include "server/http/StaticFiles.h"

namespace glimbo::service {

// True when the folder held the request's file and the answer is on its way; false leaves the
// request to the router (another method, an API path, a file that is not there). With
// `closeConnection` (the service is stopping) the answer says that its connection closes.
bool AnswerFromFolder(const StaticFiles& folder, const restinio::request_handle_t& request, bool closeConnection);

}  // namespace glimbo::service
