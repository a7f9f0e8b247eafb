#pragma once

namespace quiz::end {

struct EndContext;

// The periodic request to review the application in the store. Its counter ContRichiestaFb
// (kept in the plain preferences) grows by 10 with every accepted results offer; at 40 the next
// review, all-answers or exit step shows the request and the counter starts again from 0.
class ReviewRequest {
public:
    static constexpr int soglia = 40;
    static constexpr int perOfferta = 10;

    explicit ReviewRequest(EndContext &context);

    // Shows the request when it is due; true when it did.
    bool RichiestaFeedback();
    // The user accepted the automatic results offer.
    void offertaAccettata();

private:
    EndContext &context;
};

} // namespace quiz::end
