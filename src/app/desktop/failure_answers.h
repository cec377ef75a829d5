#pragma once

#include "engine/java/java_call.h"

/// If the call is a request that waits for an answer (a payment, a login, anything from the publisher's
/// servers), posts the answer that says it failed.
void AnswerWithFailure(const JavaCall& call);
