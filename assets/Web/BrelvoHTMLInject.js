// The game's side of a house advert made as a web page: the count-downs and buttons that the game asks for, and the
// messages by which the page tells the game what the player did.
(function () {
    'use strict';
    if (window.__pathwardenBridge) {
        return;
    }
    window.__pathwardenBridge = true;
    window.app = window.app || {};

    function send(path) {
        var handlers = window.webkit && window.webkit.messageHandlers;
        if (handlers && handlers.pathwarden) {
            handlers.pathwarden.postMessage(path);
        } else {
            window.location.href = 'pathwarden://' + path;
        }
    }

    var state = {close: {initial: 0, remaining: 0, timer: null}, skip: {initial: 0, remaining: 0, timer: null}};

    function layer() {
        var existing = document.getElementById('pw-controls');
        if (existing) {
            return existing;
        }
        var holder = document.createElement('div');
        holder.id = 'pw-controls';
        holder.style.cssText = 'position:fixed;left:0;top:0;right:0;bottom:0;pointer-events:none;z-index:2147483647;' +
            'font:bold 28px sans-serif;color:#fff';
        (document.body || document.documentElement).appendChild(holder);
        return holder;
    }

    function button(id, text, css, onPress) {
        var element = document.getElementById(id);
        if (!element) {
            element = document.createElement('div');
            element.id = id;
            element.style.cssText = 'position:absolute;pointer-events:auto;padding:14px 22px;border-radius:40px;' +
                'background:rgba(0,0,0,0.6);' + css;
            element.addEventListener('click', function (event) {
                event.stopPropagation();
                onPress();
            });
            layer().appendChild(element);
        }
        element.textContent = text;
        return element;
    }

    function countDown(kind, id, css, label, message) {
        var entry = state[kind];
        var element = button(id, String(Math.ceil(entry.remaining)), css, function () {
            if (entry.remaining <= 0) {
                send(message);
            }
        });
        element.style.opacity = entry.remaining > 0 ? '0.6' : '1';
        if (entry.remaining <= 0) {
            element.textContent = label;
        }
    }

    function tick(kind, id, css, label, message) {
        var entry = state[kind];
        clearInterval(entry.timer);
        entry.timer = setInterval(function () {
            entry.remaining = Math.max(0, entry.remaining - 1);
            countDown(kind, id, css, label, message);
            if (entry.remaining <= 0) {
                clearInterval(entry.timer);
                entry.timer = null;
            }
        }, 1000);
    }

    var CLOSE_CSS = 'right:24px;top:24px';
    var SKIP_CSS = 'right:24px;top:110px';

    window.setTimeInitial = function (seconds) { state.close.initial = seconds; };
    window.setCloseTimeRemaining = function (seconds) { state.close.remaining = seconds; };
    window.initCloseTimer = function () { countDown('close', 'pw-close', CLOSE_CSS, '\u2715', 'close_ad'); };
    window.startCloseTimer = function () { tick('close', 'pw-close', CLOSE_CSS, '\u2715', 'close_ad'); };
    window.stopTimer = function () { clearInterval(state.close.timer); state.close.timer = null; };

    window.setSkipTimeInitial = function (seconds) { state.skip.initial = seconds; };
    window.setSkipTimeRemaining = function (seconds) { state.skip.remaining = seconds; };
    window.initSkipTimer = function () { countDown('skip', 'pw-skip', SKIP_CSS, '\u25b6\u25b6', 'skip_ad'); };
    window.startSkipTimer = function () { tick('skip', 'pw-skip', SKIP_CSS, '\u25b6\u25b6', 'skip_ad'); };
    window.stopSkipTimer = function () { clearInterval(state.skip.timer); state.skip.timer = null; };

    window.initCTAButton = function () {
        button('pw-cta', '\u25b6', 'left:50%;bottom:60px;transform:translateX(-50%);background:#2e9e4f', function () {
            send('cta_clicked');
        });
    };
    window.initInfoButton = function () {
        button('pw-info', 'i', 'left:24px;top:24px', function () { send('open_info'); });
    };
    window.setCampaignID = function (text) { window.app.campaignID = String(text); };
    window.setCreativeID = function (text) { window.app.creativeID = String(text); };
    window.initDebugIDs = function () {
        var element = button('pw-ids', '', 'left:20%;top:2%;background:none;color:#3f3', function () {});
        element.textContent = (window.app.creativeID || '') + ' ' + (window.app.campaignID || '');
    };

    // A page may end itself, or ask for the store, through these.
    window.app.close = function () { send('close_ad'); };
    window.app.skip = function () { send('skip_ad'); };
    window.app.open = function () { send('cta_clicked'); };
})();
