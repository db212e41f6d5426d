// The rich-media interface that an advert page may call, over the game's second channel.
(function () {
    'use strict';
    if (window.mraid) {
        return;
    }
    function send(path) {
        var handlers = window.webkit && window.webkit.messageHandlers;
        if (handlers && handlers.mraid) {
            handlers.mraid.postMessage(path);
        } else {
            window.location.href = 'mraid://' + path;
        }
    }

    var listeners = {};
    var current = {state: 'loading', placement: 'inline', viewable: false};

    function fire(name, args) {
        (listeners[name] || []).slice().forEach(function (listener) {
            try {
                listener.apply(null, args || []);
            } catch (error) {
                // A page's listener that throws must not stop the others.
            }
        });
    }

    var mraid = {
        STATES: {LOADING: 'loading', DEFAULT: 'default', EXPANDED: 'expanded', RESIZED: 'resized', HIDDEN: 'hidden'},
        PLACEMENT_TYPES: {INLINE: 'inline', INTERSTITIAL: 'interstitial'},
        INTERSTITIAL: 'interstitial',
        getVersion: function () { return '2.0'; },
        getState: function () { return current.state; },
        getPlacementType: function () { return current.placement; },
        isViewable: function () { return current.viewable; },
        addEventListener: function (name, listener) {
            (listeners[name] = listeners[name] || []).push(listener);
        },
        removeEventListener: function (name, listener) {
            listeners[name] = (listeners[name] || []).filter(function (other) { return other !== listener; });
        },
        open: function (url) { send('open?url=' + encodeURIComponent(String(url || ''))); },
        close: function () { send('close'); },
        useCustomClose: function () {},
        expand: function () {},
        resize: function () {},
        supports: function () { return false; }
    };
    mraid.STATES.DEFAULT = 'default';

    window.mraid = mraid;
    window.mraidbridge = {
        setState: function (state) { current.state = state; },
        setPlacementType: function (placement) { current.placement = placement; },
        setIsViewable: function (viewable) { current.viewable = !!viewable; },
        notifyStateChangeEvent: function () { fire('stateChange', [current.state]); },
        notifyViewableChangeEvent: function () { fire('viewableChange', [current.viewable]); },
        fireReadyEvent: function () { fire('ready'); }
    };
})();
