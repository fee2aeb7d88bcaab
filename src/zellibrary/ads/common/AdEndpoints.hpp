#pragma once

#include <array>
#include <string>

namespace zel {

/// What belongs to the web ad networks themselves. Hosts are origins, as "https://ads.example"; a
/// request to an empty one fails without touching the network.
struct AdEndpoints {
    struct AdMob {
        std::string host;
        /// Where links may lead without leaving the popup.
        std::array<std::string, 2> ownHosts;
        std::string testPublisherId;
        /// For an entry that names none.
        std::string appIdentifier;
    };
    struct Herewead {
        std::string host;
        std::string siteUrl;
    };
    struct InMobi {
        std::string host;
        std::string sandboxHost;
        std::string testSiteId;
    };
    struct Inneractive {
        std::string host;
    };
    struct Madvertise {
        std::string host;
        std::string testToken;
    };
    struct Tapit {
        std::string host;
        /// The network's word for this kind of client.
        std::string plugin;
    };

    AdMob admob;
    Herewead herewead;
    InMobi inmobi;
    Inneractive inneractive;
    Madvertise madvertise;
    Tapit tapit;
};

} // namespace zel
