#include "screens/ask_review.h"

// The prompt's captions and panel arrive with the review prompt's issue.
void AskReview::OpenAskReview() { ++opened; }
