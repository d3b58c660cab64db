// What a load asks of the ad network. The game asks for nothing in particular, so a
// request carries no options; it exists so that loads read as the network expects them.
#pragma once

namespace platform::ads {

struct AdRequest {
  class Builder {
   public:
    AdRequest Build() const { return {}; }
  };
};

}  // namespace platform::ads
